/*
 * Finds the program's data folder and remembers a request to quit.
 */
#include "shell/core/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
bool g_terminateRequested = false;
}

QString ProgramKlasoru() {
    QString folder = qEnvironmentVariable("ORMO_DATA_DIR");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder = QDir(folder).absolutePath();
    // The root folder already ends with a separator and must not get a second one.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

void UygulamaSonlandir() {
    // quit does nothing before the event loop runs, so the flag carries the request until then.
    g_terminateRequested = true;
    QCoreApplication::quit();
}

bool UygulamaSonlandirilacak() {
    return g_terminateRequested;
}

void UygulamaSonlandirmaIsteginiSil() {
    g_terminateRequested = false;
}
