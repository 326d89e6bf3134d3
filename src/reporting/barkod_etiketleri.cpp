/*
 * Keeps the label definitions of the barcode printers, each a row in Baryazicibas plus a template
 * file named after its code. Saving checks the code, replaces the file and then writes the row,
 * undoing a newly made file if the row fails. Reading a definition gives the row alone, and a
 * template's text is read separately, with a limit on its size.
 */
#include "reporting/barkod_etiketleri.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "reporting/rapor_katalogu.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace {

constexpr qint64 kEnBuyukSablon = 1024 * 1024;

} // namespace

void BarkodEtiketTablosuTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Baryazicibas"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Yazicitip"))
        .text(QStringLiteral("Dosyaadi"), 10)
        .text(QStringLiteral("Etiketadi"), 50)
        .text(QStringLiteral("YaziciAdi"), 50)
        .integer(QStringLiteral("Adettamamla"))
        .integer(QStringLiteral("Adethane"));
}

// Ten characters is the width of the Dosyaadi column; a longer code would not fit the row that
// names the file. Blanks at either end are refused, not trimmed, so the code in the row and the
// file name stay the same.
bool EtiketKoduGecerli(const QString& Kod) {
    return Kod.size() <= 10 && Kod.trimmed() == Kod && RaporAdiGecerli(Kod);
}

// An empty result tells the caller that the code was refused. A Raporlar given must end with a
// separator, as the code is joined straight to it.
QString EtiketSablonYolu(const QString& Kod, const QString& Raporlar) {
    if (!EtiketKoduGecerli(Kod))
        return {};
    return Raporlar.isEmpty() ? RaporDosyaYolu(Kod, QStringLiteral(".prn"))
                              : Raporlar + Kod + QStringLiteral(".prn");
}

// Kayit is left untouched when the row is not found.
bool BarkodEtiketiOku(ormo::db::Connection& Genel, int Sirano, BarkodEtiketKaydi& Kayit) {
    ormo::db::Query q(Genel);
    q.setSql(QStringLiteral("Select Baryazicibas.* From Baryazicibas Where Sirano=:Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    if (q.eof())
        return false;
    Kayit.Sirano = q.asInt(QStringLiteral("Sirano"));
    Kayit.Dosyaadi = q.asText(QStringLiteral("Dosyaadi"), 10);
    Kayit.Etiketadi = q.asText(QStringLiteral("Etiketadi"), 50);
    Kayit.YaziciAdi = q.asText(QStringLiteral("YaziciAdi"), 50);
    Kayit.Adettamamla = q.asInt(QStringLiteral("Adettamamla"));
    Kayit.Adethane = q.asInt(QStringLiteral("Adethane"));
    return true;
}

void BarkodEtiketiKaydet(ormo::db::Connection& Genel, BarkodEtiketKaydi& Kayit,
                         const QString& Sablon, bool Yeni, const QString& Raporlar) {
    const QString yol = EtiketSablonYolu(Kayit.Dosyaadi, Raporlar);
    if (yol.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Geçersiz etiket kodu : %1").arg(Kayit.Dosyaadi).toStdString());
    // Has to be asked before the commit below, after which the file exists in either case.
    const bool vardi = QFile::exists(yol);
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(Sablon.toUtf8()) < 0 || !dosya.commit())
        throw std::runtime_error(
            QString(dosya.errorString() + QStringLiteral(" : ") + yol).toStdString());
    // Values are brought into range here and not in Kayit: an Adettamamla of 0 is stored as 2 and
    // an Adethane of 15 as 10, while the caller's record keeps what it held.
    const ormo::db::RowValues degerler{
        {QStringLiteral("Yazicitip"), 1},
        {QStringLiteral("Dosyaadi"), Kayit.Dosyaadi},
        {QStringLiteral("Etiketadi"), Kayit.Etiketadi.left(50)},
        {QStringLiteral("YaziciAdi"), Kayit.YaziciAdi.left(50)},
        {QStringLiteral("Adettamamla"), Kayit.Adettamamla == 1 ? 1 : 2},
        {QStringLiteral("Adethane"), std::clamp(Kayit.Adethane, 0, 10)}};
    try {
        ormo::db::runSave(Genel, [&] {
            if (Yeni)
                Kayit.Sirano =
                    ormo::db::insertRow(Genel, QStringLiteral("Baryazicibas"), degerler).toInt();
            else
                ormo::db::updateRows(Genel, QStringLiteral("Baryazicibas"), degerler,
                                     QStringLiteral("Sirano"), Kayit.Sirano);
        });
    } catch (...) {
        // A file that was there before has already been replaced and may belong to an existing
        // definition, so it is not removed.
        if (Yeni && !vardi)
            QFile::remove(yol);
        throw;
    }
}

void BarkodEtiketiSil(ormo::db::Connection& Genel, int Sirano) {
    ormo::db::deleteRows(Genel, QStringLiteral("Baryazicibas"), QStringLiteral("Sirano"), Sirano);
}

bool EtiketTanimiOku(const QString& Dosya, QString& Metin, QString& Hata) {
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) {
        Hata = f.errorString() + QStringLiteral(" : ") + Dosya;
        return false;
    }
    if (f.size() > kEnBuyukSablon) {
        Hata = QStringLiteral("Etiket tanım dosyası 1 MB'dan büyük olamaz : ") + Dosya;
        return false;
    }
    // Reads one byte past the limit, so a file that grew after the size test, or reports no true
    // size, is still noticed.
    const QByteArray veri = f.read(kEnBuyukSablon + 1);
    if (veri.size() > kEnBuyukSablon) {
        Hata = QStringLiteral("Etiket tanım dosyası 1 MB'dan büyük olamaz : ") + Dosya;
        return false;
    }
    Metin = QString::fromUtf8(veri);
    return true;
}
