/*
 * Names the output folder, making it when missing, and opens written files through a replaceable
 * function that falls back to the desktop.
 */
#include "appraisal/windows/deger_cikti.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The local static is built at first use, so an opener can be installed at any point of the
// start-up.
DegerDosyaAcici& acici() {
    static DegerDosyaAcici a;
    return a;
}

} // namespace

QString DegerCiktiKlasoru() {
    QString klasor = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (klasor.isEmpty())
        klasor = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    klasor = QDir(klasor).filePath(QStringLiteral("Raporlar"));
    QDir().mkpath(klasor);
    return klasor;
}

void DegerDosyaAciciKur(DegerDosyaAcici Acici) {
    acici() = std::move(Acici);
}

void DegerDosyaAc(const QString& Yol) {
    // An empty std::function tests false; calling it would throw.
    if (acici())
        acici()(Yol);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(Yol));
}
