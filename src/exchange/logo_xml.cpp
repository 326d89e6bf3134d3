/*
 * Writes one invoice with its lines as an XML document for another accounting program.
 * LogoXmlFaturaYaz reads the header, builds the file name from the document number, collects the
 * elements in an XmlDosyasi and writes them to the folder as its last step. The small helpers turn
 * database fields into text, with a null becoming an empty text.
 */
#include "exchange/logo_xml.h"

#include "exchange/xml_dosyasi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/numeric/number_text.h"
#include "shell/util/numbers_text_dates.h"

#include <QDir>

namespace {

// A number field as text: empty for a null.
QString sayi(const ormo::db::Query& q, const QString& Alan) {
    return q.isNull(Alan) ? QString() : ormo::numeric::plainNumber(q.asDouble(Alan));
}

QString metin(const ormo::db::Query& q, const QString& Alan) {
    return q.isNull(Alan) ? QString() : q.asText(Alan);
}

// The date in its short form, followed by the time where it has one.
QString tarih(const ormo::db::Query& q, const QString& Alan) {
    if (q.isNull(Alan))
        return {};
    const QDateTime t = ormo::db::dateTimeFromSerial(q.asSerial(Alan));
    QString s = ormo::shortDateText(t.date());
    // Midnight counts as no time, so a date stored with 00:00:00 shows the date alone.
    if (t.time() != QTime(0, 0))
        s += u' ' + t.time().toString(QStringLiteral("HH:mm:ss"));
    return s;
}

} // namespace

// "A-12" gives "OrmoFatA-12.xml", while "A/12" gives an empty name because of the slash. Letters
// and digits are judged by Unicode, so Turkish letters pass.
QString LogoXmlDosyaAdi(const QString& Fbelgeno) {
    for (const QChar c : Fbelgeno)
        if (!c.isLetter() && !c.isDigit() && c != u'-' && c != u'_')
            return {};
    return QStringLiteral("OrmoFat") + Fbelgeno + QStringLiteral(".xml");
}

LogoXmlSonucu LogoXmlFaturaYaz(ormo::db::Connection& Baglanti, int Sirano, const QString& Klasor,
                               QString* Dosya) {
    ormo::db::Query b(
        Baglanti,
        QStringLiteral("SELECT Fatura.Fbelgeno, Fatura.Ftarih, Fatura.Fsaat, Carikart.Carikod, "
                       "Fatura.Faratoplam, Fatura.Fkdvtop, Fatura.Ftutar, Fatura.Faciklama1 FROM "
                       "Fatura INNER JOIN Carikart ON Carikart.Crsirano = Fatura.Crsirano WHERE "
                       "Fatura.Sirano = :Sirano"));
    b.bind(QStringLiteral("Sirano"), Sirano);
    b.open();
    // The inner join needs the account card too, so an invoice without one also ends here as
    // FaturaYok.
    if (b.eof())
        return LogoXmlSonucu::FaturaYok;
    const QString ad = LogoXmlDosyaAdi(metin(b, QStringLiteral("Fbelgeno")));
    // A number that cannot be a file name is reported like a failed write, before any element is
    // built.
    if (ad.isEmpty())
        return LogoXmlSonucu::DosyaOlusturulamadi;
    const QString yol = QDir(Klasor).filePath(ad);

    XmlDosyasi x;
    x.satir(QStringLiteral("<SALES_INVOICES>"));
    x.satir(QStringLiteral("<INVOICE DBOP=\"INS\">"));
    x.satir(QStringLiteral("<TYPE>8</TYPE>"));
    x.eleman(QStringLiteral("NUMBER"), metin(b, QStringLiteral("Fbelgeno")));
    x.eleman(QStringLiteral("DATE"), tarih(b, QStringLiteral("Ftarih")));
    const QString saat = metin(b, QStringLiteral("Fsaat"));
    // Takes characters 1-2 and 4-5 and adds five zeros: "14:35" becomes "143500000". A null time
    // leaves just the zeros.
    x.eleman(QStringLiteral("TIME"), saat.mid(0, 2) + saat.mid(3, 2) + QStringLiteral("00000"));
    x.eleman(QStringLiteral("ARP_CODE"), metin(b, QStringLiteral("Carikod")));
    x.eleman(QStringLiteral("TOTAL_DISCOUNTED"), sayi(b, QStringLiteral("Faratoplam")));
    x.eleman(QStringLiteral("TOTAL_VAT"), sayi(b, QStringLiteral("Fkdvtop")));
    // The gross total repeats Faratoplam from TOTAL_DISCOUNTED, just as TC_NET below repeats the
    // Ftutar of TOTAL_NET.
    x.eleman(QStringLiteral("TOTAL_GROSS"), sayi(b, QStringLiteral("Faratoplam")));
    x.eleman(QStringLiteral("TOTAL_NET"), sayi(b, QStringLiteral("Ftutar")));
    x.eleman(QStringLiteral("NOTES1"), metin(b, QStringLiteral("Faciklama1")));
    x.eleman(QStringLiteral("TC_NET"), sayi(b, QStringLiteral("Ftutar")));
    x.satir(QStringLiteral("<TRANSACTIONS>"));
    // The header query can be closed here because its last field has been read; the lines come
    // from a query of their own.
    b.close();

    // The left join keeps a line whose stock card is missing; its code and description are then
    // empty. Sorting by Fssirano fixes the order of the lines in the file.
    ormo::db::Query s(
        Baglanti,
        QStringLiteral("SELECT Stokkart.Stokkod, Stokkart.Stokadi, Fatsatir.Fsbirim, "
                       "Fatsatir.Fsfiyat, Fatsatir.Fsasilmik, Fatsatir.Fskdvoran, "
                       "Fatsatir.Fskdvtutar, Fatsatir.Fstutar FROM Fatsatir LEFT JOIN Stokkart ON "
                       "Stokkart.Stsirano = Fatsatir.Fsstsirano WHERE Fatsatir.Ffatsirano = "
                       ":Sirano ORDER BY Fatsatir.Ffatsirano, Fatsatir.Fssirano"));
    s.bind(QStringLiteral("Sirano"), Sirano);
    for (s.open(); !s.eof(); s.next()) {
        x.satir(QStringLiteral("<TRANSACTION>"));
        x.satir(QStringLiteral("<TYPE>0</TYPE>"));
        x.eleman(QStringLiteral("MASTER_CODE"), metin(s, QStringLiteral("Stokkod")));
        x.eleman(QStringLiteral("QUANTITY"), sayi(s, QStringLiteral("Fsasilmik")));
        x.eleman(QStringLiteral("PRICE"), sayi(s, QStringLiteral("Fsfiyat")));
        x.eleman(QStringLiteral("TOTAL"), sayi(s, QStringLiteral("Fstutar")));
        x.eleman(QStringLiteral("DESCRIPTION"), metin(s, QStringLiteral("Stokadi")));
        x.eleman(QStringLiteral("UNIT_CODE"), metin(s, QStringLiteral("Fsbirim")));
        x.satir(QStringLiteral("<UNIT_CONV1>1</UNIT_CONV1>"));
        x.satir(QStringLiteral("<UNIT_CONV2>1</UNIT_CONV2>"));
        x.eleman(QStringLiteral("VAT_RATE"), sayi(s, QStringLiteral("Fskdvoran")));
        x.eleman(QStringLiteral("VAT_AMOUNT"), sayi(s, QStringLiteral("Fskdvtutar")));
        // Fstutar fills TOTAL, VAT_BASE and TOTAL_NET alike, while the tax stands apart in
        // VAT_AMOUNT.
        x.eleman(QStringLiteral("VAT_BASE"), sayi(s, QStringLiteral("Fstutar")));
        x.satir(QStringLiteral("<BILLED>1</BILLED>"));
        x.eleman(QStringLiteral("TOTAL_NET"), sayi(s, QStringLiteral("Fstutar")));
        x.satir(QStringLiteral("<DETAILS />"));
        x.satir(QStringLiteral("</TRANSACTION>"));
    }
    // The closing tags are written by hand and must mirror the opening ones in reverse order. An
    // invoice without lines still gets an empty TRANSACTIONS element.
    x.satir(QStringLiteral("</TRANSACTIONS>"));
    x.satir(QStringLiteral("</INVOICE>"));
    x.satir(QStringLiteral("</SALES_INVOICES>"));
    // The path is first used here, so the earlier returns leave no file behind.
    if (!x.yaz(yol))
        return LogoXmlSonucu::DosyaOlusturulamadi;
    // Dosya may be null, and it is set only after a successful write; on other results the
    // caller's text stays as it was.
    if (Dosya)
        *Dosya = yol;
    return LogoXmlSonucu::Yazildi;
}
