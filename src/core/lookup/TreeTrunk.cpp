/*
 * Reads and checks a trunk file, a tab-separated list of haplogroups and their parents, and
 * chooses which trunk an index uses. ParseTreeTrunk decodes UTF-8 and reads the title line and the
 * pairs. It then derives the single root and walks every chain of parents to that root to reject
 * loops. ReadTrunkFor prefers the file beside the index, falls back to the bundled resource only
 * when that file is absent, and always returns a note.
 */
#include "core/lookup/TreeTrunk.h"

#include "core/lookup/HaplogroupTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

namespace {

// The texts' context in the translation catalogues.
struct TrunkText
{
    // Gives tr() the translation context TreeTrunk.
    Q_DECLARE_TR_FUNCTIONS(TreeTrunk)
};

// A trunk is a few dozen lines; anything much larger is not one, and is not read whole.
constexpr qint64 kMaxTrunkBytes = 1 << 20;

const QString kBundledTrunk = QStringLiteral(":/kelv/tree-trunk.tsv");

// A lineNumber of 0 reports the reason without a line prefix; returning false lets callers write
// return fail(...).
bool fail(QString &error, int lineNumber, const QString &reason)
{
    error = lineNumber > 0 ? TrunkText::tr("line %1: %2").arg(lineNumber).arg(reason) : reason;
    return false;
}

// The parent of a trunk name: the trunk's for a haplogroup it lists, else the nearest of
// the name's levels that is a trunk name, as the tree will place it; null for the root.
QString trunkParent(const QHash<QString, QString> &parentOf, const QSet<QString> &names, const QString &root,
                    const QString &name)
{
    // Listed parents come first. An unlisted name climbs its levels from the next-to-last upward
    // to the nearest trunk name, and otherwise hangs from the root.
    const auto listed = parentOf.constFind(name);
    if (listed != parentOf.constEnd())
        return *listed;
    if (name == root)
        return QString();
    const QList<QStringView> levels = HaplogroupLevels(name);
    for (qsizetype level = levels.size() - 2; level >= 0; --level) {
        if (names.contains(levels[level].toString()))
            return levels[level].toString();
    }
    return root;
}

// Every haplogroup reaches the root through its parents; a chain that meets itself first
// is a loop.
bool reachesRoot(const TreeTrunk &trunk, const QSet<QString> &names, QString &error)
{
    QHash<QString, QString> parentOf;
    for (const auto &[haplogroup, parent] : trunk.parents)
        parentOf.insert(haplogroup, parent);
    for (const auto &[haplogroup, parent] : trunk.parents) {
        QString step = haplogroup;
        // A chain without a loop meets each name at most once before the root, so more steps than
        // there are names means a loop, as when X is listed under Y and Y under X.
        for (qsizetype steps = 0; step != trunk.root; ++steps) {
            if (steps > names.size())
                return fail(error, 0, TrunkText::tr("the parents of %1 run in a loop").arg(haplogroup));
            step = trunkParent(parentOf, names, trunk.root, step);
        }
    }
    return true;
}

// Whether one of the name's levels above it is a trunk name.
bool hasTrunkLevel(const QSet<QString> &names, const QString &name)
{
    const QList<QStringView> levels = HaplogroupLevels(name);
    for (qsizetype level = 0; level + 1 < levels.size(); ++level) {
        if (names.contains(levels[level].toString()))
            return true;
    }
    return false;
}

bool readTrunkFile(const QString &path, TreeTrunk &trunk, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, 0, file.errorString());
    // The size is checked before reading, so an oversized file is rejected without being loaded;
    // the read itself is also capped.
    if (file.size() > kMaxTrunkBytes)
        return fail(error, 0, TrunkText::tr("larger than a trunk file can be"));
    const QByteArray text = file.read(kMaxTrunkBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(error, 0, file.errorString());
    return ParseTreeTrunk(text, trunk, error);
}

} // namespace

bool ParseTreeTrunk(QByteArrayView text, TreeTrunk &trunk, QString &error)
{
    // The caller's trunk is emptied first and receives parsed only at the end, so every failure
    // leaves it empty.
    trunk = TreeTrunk();
    TreeTrunk parsed;
    // The whole text is decoded in one call, and any invalid UTF-8 sets hasError.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(text);
    if (decoder.hasError())
        return fail(error, 0, TrunkText::tr("not UTF-8 text"));

    bool titleRead = false;
    QSet<QString> haplogroups;
    const QStringList lines = decoded.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Line numbers count every line, skipped ones included, so they match the file as an
        // editor shows it.
        const int lineNumber = i + 1;
        QStringView line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Only a # in the first column makes a comment line.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QList<QStringView> fields = line.split(u'\t');
        // There must be exactly one tab, so a third field is an error as well; each field is
        // trimmed before use.
        if (fields.size() != 2 || fields[0].trimmed().isEmpty() || fields[1].trimmed().isEmpty())
            return fail(error, lineNumber, TrunkText::tr("not a haplogroup and its parent separated by a tab"));
        const QString haplogroup = fields[0].trimmed().toString();
        const QString parent = fields[1].trimmed().toString();
        // The first line that is neither blank nor a comment must be the title, matched without
        // regard to case.
        if (!titleRead) {
            if (haplogroup.compare(u"haplogroup", Qt::CaseInsensitive) != 0
                || parent.compare(u"parent", Qt::CaseInsensitive) != 0)
                return fail(error, lineNumber, TrunkText::tr("not the title line \"haplogroup<TAB>parent\""));
            titleRead = true;
            continue;
        }
        if (haplogroup == parent)
            return fail(error, lineNumber, TrunkText::tr("%1 is its own parent").arg(haplogroup));
        // Duplicates are checked in the haplogroup column only, so a parent may recur.
        if (haplogroups.contains(haplogroup))
            return fail(error, lineNumber, TrunkText::tr("%1 is listed twice").arg(haplogroup));
        haplogroups.insert(haplogroup);
        parsed.parents.emplace_back(haplogroup, parent);
    }
    if (parsed.parents.empty())
        return fail(error, 0, TrunkText::tr("no haplogroup is listed"));

    // A parent that the trunk does not list takes its place by its name (K2b under K2);
    // the root is the one that has no trunk name among its levels.
    QSet<QString> names = haplogroups;
    for (const auto &[haplogroup, parent] : parsed.parents)
        names.insert(parent);
    QStringList roots;
    // A root candidate is a name that is not listed and has no trunk name among its levels above
    // it.
    for (const QString &name : std::as_const(names)) {
        if (!haplogroups.contains(name) && !hasTrunkLevel(names, name))
            roots.append(name);
    }
    // Sorted so that the error lists the roots in a fixed order, since QSet's iteration order is
    // unspecified.
    roots.sort();
    if (roots.size() != 1)
        return fail(error, 0,
                    roots.isEmpty() ? TrunkText::tr("no root")
                                    : TrunkText::tr("more than one root: %1").arg(roots.join(u", ")));
    parsed.root = roots.front();
    if (!reachesRoot(parsed, names, error))
        return false;
    trunk = std::move(parsed);
    return true;
}

QString TrunkFileFor(const QString &indexPath)
{
    const QFileInfo index(indexPath);
    QString name = index.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // dot > 0 keeps whole a name whose only dot is its first character, and a name without a dot
    // just gets the suffix; "index.v2.csv" gives "index.v2.trunk.tsv".
    if (dot > 0)
        name.truncate(dot);
    return index.dir().filePath(name + QStringLiteral(".trunk.tsv"));
}

TrunkReading ReadTrunkFor(const QString &indexPath)
{
    TrunkReading reading;
    QString error;
    const QString ownTrunk = TrunkFileFor(indexPath);
    const QFileInfo ownInfo(ownTrunk);
    // An own trunk file that exists takes over even when it cannot be read: the bundled trunk is
    // then not tried, and the reading holds no trunk.
    if (ownInfo.exists()) {
        if (readTrunkFile(ownTrunk, reading.trunk, error)) {
            reading.note = TrunkText::tr("Tree trunk from %1.").arg(ownInfo.fileName());
            return reading;
        }
        reading.trunk = TreeTrunk();
        reading.note = TrunkText::tr("The tree follows the haplogroup names alone: %1 cannot be read (%2).")
                           .arg(ownInfo.fileName(), error);
        return reading;
    }
    // Reached only when the index has no trunk file of its own.
    if (readTrunkFile(kBundledTrunk, reading.trunk, error)) {
        reading.note = TrunkText::tr("Tree trunk of ISOGG's tree of 2015 (bundled).");
        return reading;
    }
    reading.trunk = TreeTrunk();
    reading.note = TrunkText::tr("The tree follows the haplogroup names alone: the bundled trunk cannot be read (%1).")
                       .arg(error);
    return reading;
}
