#pragma once

#include <QString>
#include <QStringList>

// The printing system that support/with_print_server.sh sets up around a test: a private CUPS
// scheduler whose default queue writes every job as a PDF file into one folder.
namespace PrintServer {

// The queue's name, empty when the test does not run inside the script.
QString queue();
QString outFolder();
// Every job the scheduler has been given, finished or not.
int jobCount();
// Runs a CUPS command on the test's queue, such as cupsreject or cupsaccept.
bool onQueue(const QString &command);
// Waits up to two minutes for the scheduler to finish every job it has been given.
bool waitUntilIdle();
// The files printed so far, once every job given before is done.
QStringList printedFiles();
// The one file printed since `before` was taken, once the printer has finished it; an empty
// path when there is none, or more than one.
QString printedFileSince(const QStringList &before);

} // namespace PrintServer
