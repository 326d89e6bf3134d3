#include "reporting/sunulan_sablonlar.h"

#include "reporting/rapor_katalogu.h"

#include <QDir>
#include <QFile>

static void kaynaklariYukle() {
    // The templates live in the static library's resources; they must be registered by hand.
    Q_INIT_RESOURCE(document_templates);
}

const QStringList& SunulanSablonlar() {
    static const QStringList list = {QStringLiteral("OrmoFatura.tep"),
                                     QStringLiteral("Banfis.tep")};
    return list;
}

bool SunulanSablonuKur(const QString& Dosya) {
    const QString target = RaporDosyaYolu(Dosya, QString());
    if (target.isEmpty())
        return false;
    if (QFile::exists(target))
        return true;
    if (!SunulanSablonlar().contains(Dosya))
        return false;
    kaynaklariYukle();
    QDir().mkpath(RaporlarKlasoru());
    if (!QFile::copy(QStringLiteral(":/sablonlar/") + Dosya, target))
        return false;
    // Resource copies are read-only; the designer must be able to change the template.
    QFile::setPermissions(target,
                          QFile::permissions(target) | QFile::WriteOwner | QFile::WriteUser);
    return true;
}
