/*
 * Names the controls of the main window and of the Settings, About, comparison and Test Results
 * dialogs. Each constant holds the same text as its identifier, so a test looks a control up by
 * object name without spelling it twice. findChild matches an object name exactly, so a constant
 * that drifts from the name set on the control makes the lookup come back null. Being inline
 * constexpr, each array has one definition shared by every test that includes the header.
 */
#pragma once

// The object names of the controls of the three windows, as tests look them up with findChild.
namespace Controls {

// The main window's own object name; findChild searches only an object's children, so this finds
// the window from a parent, not from the window itself.
inline constexpr char TMainForm[] = "TMainForm";
inline constexpr char loHeader[] = "loHeader";
inline constexpr char loGrid[] = "loGrid";
// The entry box where a lookup is typed and Enter is pressed.
inline constexpr char edSNP[] = "edSNP";
inline constexpr char bReset[] = "bReset";
// bPrint and bExport, together with MMFilePrint and MMEditCopy, are the four output commands whose
// enabled state the probes read, in that order.
inline constexpr char bPrint[] = "bPrint";
inline constexpr char bExport[] = "bExport";
inline constexpr char lblTitle[] = "lblTitle";
inline constexpr char lblTitle2[] = "lblTitle2";
inline constexpr char lblHaplo[] = "lblHaplo";
inline constexpr char lblNames[] = "lblNames";
inline constexpr char lblRSnumber[] = "lblRSnumber";
inline constexpr char lblLocation[] = "lblLocation";
inline constexpr char lblMutation[] = "lblMutation";
// The status line, read by the probes as the window's status text.
inline constexpr char lblRecCount[] = "lblRecCount";
// tmsGrid and tmsGridSNP are the two grids stacked in the grid area; which one is in front is
// reported by its object name.
inline constexpr char tmsGrid[] = "tmsGrid";
inline constexpr char tmsGridSNP[] = "tmsGridSNP";

// Menu entries; the helpers look these up as QAction children of the window.
inline constexpr char MMFile[] = "MMFile";
inline constexpr char MMFileOpen[] = "MMFileOpen";
inline constexpr char MMFileUpdate[] = "MMFileUpdate";
inline constexpr char MMFileCompare[] = "MMFileCompare";
inline constexpr char MMFilePrint[] = "MMFilePrint";
inline constexpr char MMFileExit[] = "MMFileExit";
inline constexpr char MMEdit[] = "MMEdit";
inline constexpr char MMEditReset[] = "MMEditReset";
inline constexpr char MMEditFind[] = "MMEditFind";
inline constexpr char MMEditCopy[] = "MMEditCopy";
inline constexpr char MMEditSettings[] = "MMEditSettings";
inline constexpr char MMEditTestResults[] = "MMEditTestResults";
inline constexpr char MMHelp[] = "MMHelp";
inline constexpr char MMHelpContents[] = "MMHelpContents";
inline constexpr char MMHelpAbout[] = "MMHelpAbout";

// The details panel, in the order the lookup fills it.
inline constexpr const char *kDetailsPanel[] = {lblHaplo, lblNames, lblRSnumber, lblLocation, lblMutation};

// The Settings dialog.
inline constexpr char TSetForm[] = "TSetForm";
inline constexpr char lblDataPath[] = "lblDataPath";
inline constexpr char lblCurDataPath[] = "lblCurDataPath";
inline constexpr char lblFileName[] = "lblFileName";
inline constexpr char lblCurFileName[] = "lblCurFileName";
inline constexpr char cbShowMsg[] = "cbShowMsg";
inline constexpr char cbWordWrap[] = "cbWordWrap";
inline constexpr char cbOpenPDF[] = "cbOpenPDF";
inline constexpr char lblDownload[] = "lblDownload";
inline constexpr char bDownload[] = "bDownload";
inline constexpr char bOk[] = "bOk";
inline constexpr char lblDownloadURL[] = "lblDownloadURL";
inline constexpr char edDownloadURL[] = "edDownloadURL";
inline constexpr char Label1[] = "Label1";
inline constexpr char edExportDir[] = "edExportDir";

// The About box.
inline constexpr char TAboutBox[] = "TAboutBox";
inline constexpr char OrionImg[] = "OrionImg";
inline constexpr char lblName[] = "lblName";
inline constexpr char lblVersion[] = "lblVersion";
inline constexpr char lblBuild[] = "lblBuild";
inline constexpr char lblCopyright[] = "lblCopyright";
inline constexpr char lblCredits[] = "lblCredits";
inline constexpr char lblRights[] = "lblRights";
inline constexpr char bClose[] = "bClose";

// The comparison window.
inline constexpr char TCompareForm[] = "TCompareForm";
inline constexpr char lblCompareFiles[] = "lblCompareFiles";
inline constexpr char lblChangeCounts[] = "lblChangeCounts";
inline constexpr char edHaplogroup[] = "edHaplogroup";
inline constexpr char tmsChanges[] = "tmsChanges";
inline constexpr char bCopy[] = "bCopy";

// The Test Results dialog; its Close button is bClose.
inline constexpr char TTestResultsForm[] = "TTestResultsForm";
inline constexpr char edResults[] = "edResults";
inline constexpr char lblReadCounts[] = "lblReadCounts";
inline constexpr char lblTerminal[] = "lblTerminal";
inline constexpr char lblDefiningSnps[] = "lblDefiningSnps";
inline constexpr char lblPath[] = "lblPath";
inline constexpr char lblConflicts[] = "lblConflicts";
inline constexpr char lblNotFound[] = "lblNotFound";
inline constexpr char lblUnplaced[] = "lblUnplaced";
inline constexpr char bLookUp[] = "bLookUp";

} // namespace Controls
