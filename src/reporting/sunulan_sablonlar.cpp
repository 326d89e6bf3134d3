#include "reporting/sunulan_sablonlar.h"

#include "reporting/rapor_katalogu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

static void kaynaklariYukle() {
    // The templates live in the static library's resources; they must be registered by hand.
    Q_INIT_RESOURCE(document_templates);
}

const QStringList& SunulanSablonlar() {
    static const QStringList list = {
        QStringLiteral("OrmoFatura.tep"), QStringLiteral("Banfis.tep"),
        QStringLiteral("Ormoirs.tep"),    QStringLiteral("Taksitfat.tep"),
        QStringLiteral("Siparis.tep"),    QStringLiteral("Depofis.rep"),
        QStringLiteral("Depoirs.rep"),    QStringLiteral("Possat.tep"),
        QStringLiteral("Barkod.tep")};
    return list;
}

bool SunulanSablonuYaz(const QString& Dosya, const QString& Hedef) {
    if (QFile::exists(Hedef))
        return true;
    if (!SunulanSablonlar().contains(Dosya))
        return false;
    kaynaklariYukle();
    QDir().mkpath(QFileInfo(Hedef).absolutePath());
    if (!QFile::copy(QStringLiteral(":/sablonlar/") + Dosya, Hedef))
        return false;
    // Resource copies are read-only; the designer must be able to change the file.
    QFile::setPermissions(Hedef, QFile::permissions(Hedef) | QFile::WriteOwner | QFile::WriteUser);
    return true;
}

bool SunulanSablonuKur(const QString& Dosya) {
    const QString target = RaporDosyaYolu(Dosya, QString());
    return !target.isEmpty() && SunulanSablonuYaz(Dosya, target);
}
