// The invoice as Logo's XML file: the lines byte for byte (CR LF, ISO-8859-9, entities and
// character references, regional numbers and dates) and read back by an XML reader that shares
// nothing with the program; the cases of an invoice without lines, a purchase invoice, a missing
// stock card, a second export, a number that is no file name and a missing invoice.

#include "exchange/logo_xml.h"
#include "platform/db/serial_date.h"
#include "poskasa_fixture.h"
#include "read_back.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class LogoXmlTest : public PoskasaTest {
protected:
    // A fatal failure or skip in the base SetUp only returns from that function, so it has to be
    // asked about here before folder_ is used.
    void SetUp() override {
        PoskasaTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        klasor_ = folder_->programFolder();
    }
    // Invoice Sirano numbered No, of type Tur, on account 2.
    void fatura(int Sirano, const QString& No, int Tur, const QString& Aciklama) {
        // The totals are fixed and do not follow the lines added by satir. In the first test the
        // lines come to 25 + 1000 = 1025 while the file must show 1250, which proves the export
        // takes its header sums from the invoice row.
        db().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Fbelgeno, Crsirano, Ftarih, Fsaat, "
                                 "Ftur, Fcalistipi, Faratoplam, Fkdvtop, Ftutar, Faciklama1) "
                                 "VALUES (:S, :N, 2, :T, '14:30', :Tur, 2, 1250, 4.5, 1254.5, :A)"),
                  {{QStringLiteral("S"), Sirano},
                   {QStringLiteral("N"), No},
                   {QStringLiteral("T"), ormo::db::toSerial(QDate(2026, 3, 10))},
                   {QStringLiteral("Tur"), Tur},
                   {QStringLiteral("A"), Aciklama}});
    }
    // The line total is price times quantity, but the VAT stays 4.5 whatever they are: it matches
    // 12.5 * 2 = 25 at 18 percent.
    void satir(int Fatura, int Sira, int Stok, double Fiyat, double Miktar) {
        db().exec(QStringLiteral("INSERT INTO Fatsatir (FsSirano, Ffatsirano, FsStsirano, Fsbirim, "
                                 "Fsfiyat, Fsasilmik, Fskdvoran, Fskdvtutar, Fstutar) VALUES (:R, "
                                 ":F, :S, 'ADET', :P, :M, 18, 4.5, :T)"),
                  {{QStringLiteral("R"), Sira},
                   {QStringLiteral("F"), Fatura},
                   {QStringLiteral("S"), Stok},
                   {QStringLiteral("P"), Fiyat},
                   {QStringLiteral("M"), Miktar},
                   {QStringLiteral("T"), Fiyat * Miktar}});
    }
    // A file that cannot be opened reads as empty, which satirlar turns into an empty list, so the
    // size checks in the tests catch it.
    QByteArray oku(const QString& No) {
        QFile f(QDir(klasor_).filePath(QStringLiteral("OrmoFat") + No + QStringLiteral(".xml")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString klasor_;
};

// Splits at LF and keeps the CR on each piece, so that the line ends can be checked. "a\r\nb\r\n"
// gives "a\r", "b\r" and an empty tail, which is dropped.
QList<QByteArray> satirlar(const QByteArray& metin) {
    QList<QByteArray> s = metin.split('\n');
    if (!s.isEmpty() && s.last().isEmpty())
        s.removeLast();
    return s;
}

TEST_P(LogoXmlTest, TheInvoiceIsWrittenLineByLineAndReadsBackAsXml) {
    fatura(1, QStringLiteral("SAT-000012"), 2, QStringLiteral("Şube € teslim <acil>"));
    satir(1, 1, 3, 12.5, 2);
    satir(1, 2, 99, 1000, 1); // its stock card is gone
    QString dosya;
    ASSERT_EQ(LogoXmlFaturaYaz(db(), 1, klasor_, &dosya), LogoXmlSonucu::Yazildi);
    EXPECT_EQ(QFileInfo(dosya).fileName(), QStringLiteral("OrmoFatSAT-000012.xml"));
    const QByteArray metin = oku(QStringLiteral("SAT-000012"));
    const QList<QByteArray> s = satirlar(metin);
    // 15 lines up to the opening TRANSACTIONS tag, 17 for each invoice line with its own tags, 3
    // closing tags: 52 here. It is an ASSERT because the checks below index into the list.
    ASSERT_EQ(s.size(), 15 + 2 * 17 + 3);
    for (const QByteArray& l : s) {
        EXPECT_TRUE(l.endsWith('\r')) << l.toStdString();
        EXPECT_FALSE(l.startsWith(' ')) << l.toStdString();
    }
    // The first 35 lines: the header, the whole first transaction and the start of the second,
    // whose missing stock card leaves MASTER_CODE empty. Type 2 is written as 8, and 14:30 as
    // 143000000.
    const QList<QByteArray> bas = {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-9\" ?>", "<SALES_INVOICES>",
        "<INVOICE DBOP=\"INS\">", "<TYPE>8</TYPE>", "<NUMBER>SAT-000012</NUMBER>",
        "<DATE>10.03.2026</DATE>", "<TIME>143000000</TIME>", "<ARP_CODE>120.2</ARP_CODE>",
        "<TOTAL_DISCOUNTED>1250</TOTAL_DISCOUNTED>", "<TOTAL_VAT>4,5</TOTAL_VAT>",
        "<TOTAL_GROSS>1250</TOTAL_GROSS>", "<TOTAL_NET>1254,5</TOTAL_NET>",
        // Ş in ISO-8859-9, the euro sign as a reference, the brackets as entities.
        "<NOTES1>\xDE"
        "ube &#8364; teslim &lt;acil&gt;</NOTES1>",
        "<TC_NET>1254,5</TC_NET>", "<TRANSACTIONS>", "<TRANSACTION>", "<TYPE>0</TYPE>",
        "<MASTER_CODE>S3</MASTER_CODE>", "<QUANTITY>2</QUANTITY>", "<PRICE>12,5</PRICE>",
        "<TOTAL>25</TOTAL>", "<DESCRIPTION>Pul &amp; Conta</DESCRIPTION>",
        "<UNIT_CODE>ADET</UNIT_CODE>", "<UNIT_CONV1>1</UNIT_CONV1>", "<UNIT_CONV2>1</UNIT_CONV2>",
        "<VAT_RATE>18</VAT_RATE>", "<VAT_AMOUNT>4,5</VAT_AMOUNT>", "<VAT_BASE>25</VAT_BASE>",
        "<BILLED>1</BILLED>", "<TOTAL_NET>25</TOTAL_NET>", "<DETAILS />", "</TRANSACTION>",
        "<TRANSACTION>", "<TYPE>0</TYPE>", "<MASTER_CODE></MASTER_CODE>"};
    for (int i = 0; i < bas.size(); ++i)
        EXPECT_EQ(s.at(i).chopped(1), bas.at(i)) << "line " << i + 1;
    // Index 38 is the seventh line of the second transaction, the description, which is empty for
    // the same reason.
    EXPECT_EQ(s.at(15 + 17 + 6).chopped(1), QByteArray("<DESCRIPTION></DESCRIPTION>"));
    EXPECT_EQ(s.last().chopped(1), QByteArray("</SALES_INVOICES>"));

    // An independent reader takes it as XML of that encoding.
    const QJsonArray tablolar = readBackTables(dosya);
    ASSERT_EQ(tablolar.size(), 1);
    const QJsonArray e = tablolar.at(0).toArray();
    // The reader lists the elements in document order, each entry holding name, text and
    // attributes. Index 3 is therefore NUMBER, 11 NOTES1 and 20 the first line's DESCRIPTION.
    const auto metni = [&](int i) { return e.at(i).toArray().at(1).toString(); };
    EXPECT_EQ(e.at(0).toArray().at(0).toString(), QStringLiteral("SALES_INVOICES"));
    EXPECT_EQ(e.at(1).toArray().at(2).toObject().value(QStringLiteral("DBOP")).toString(),
              QStringLiteral("INS"));
    EXPECT_EQ(metni(3), QStringLiteral("SAT-000012"));
    EXPECT_EQ(metni(11), QStringLiteral("Şube € teslim <acil>"));
    EXPECT_EQ(metni(20), QStringLiteral("Pul & Conta"));
    // Closing tags are no elements, so a transaction counts 16 here against 17 lines above: 2
    // outer elements, 11 header fields, TRANSACTIONS and 2 * 16 make 46.
    EXPECT_EQ(e.size(), 2 + 11 + 1 + 2 * 16);
}

TEST_P(LogoXmlTest, TheCasesOfTheExport) {
    fatura(1, QStringLiteral("SAT-1"), 2, QString());          // no lines
    fatura(2, QStringLiteral("AL-7"), 1, QStringLiteral("a")); // a purchase
    fatura(3, QStringLiteral("A/1"), 2, QString());            // no file name
    satir(2, 1, 1, 3, 1);
    struct Durum {
        const char* ad;
        int sirano;
        QString klasor;
        LogoXmlSonucu sonuc;
    };
    // "A/1" turns the file name into a path through a folder OrmoFatA that does not exist. The
    // last case uses invoice 1, which exports well in the first, so that the folder alone can be
    // the cause.
    const Durum durumlar[] = {
        {"no lines", 1, klasor_, LogoXmlSonucu::Yazildi},
        {"purchase", 2, klasor_, LogoXmlSonucu::Yazildi},
        {"number with a slash", 3, klasor_, LogoXmlSonucu::DosyaOlusturulamadi},
        {"missing invoice", 9, klasor_, LogoXmlSonucu::FaturaYok},
        {"folder that takes no file", 1, klasor_ + QStringLiteral("yok/yok"),
         LogoXmlSonucu::DosyaOlusturulamadi},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(LogoXmlFaturaYaz(db(), d.sirano, d.klasor), d.sonuc);
    }
    const QList<QByteArray> bos = satirlar(oku(QStringLiteral("SAT-1")));
    // The same sum with no transactions, 15 + 3; the TRANSACTIONS pair is still written.
    ASSERT_EQ(bos.size(), 18);
    EXPECT_EQ(bos.at(14).chopped(1), QByteArray("<TRANSACTIONS>"));
    EXPECT_EQ(bos.at(15).chopped(1), QByteArray("</TRANSACTIONS>"));
    EXPECT_EQ(bos.at(12).chopped(1), QByteArray("<NOTES1></NOTES1>"));
    // A purchase, stored as type 1, gets the same 8 as a sale.
    EXPECT_EQ(satirlar(oku(QStringLiteral("AL-7"))).at(3).chopped(1), QByteArray("<TYPE>8</TYPE>"));
    // The slash must not have made a folder, and the count below shows that the failed cases left
    // no XML file behind.
    EXPECT_FALSE(QFile::exists(QDir(klasor_).filePath(QStringLiteral("OrmoFatA"))));
    EXPECT_EQ(QDir(klasor_).entryList({QStringLiteral("*.xml")}).size(), 2);

    // A second export of the same invoice replaces the first file.
    db().exec(QStringLiteral("UPDATE Fatura SET Faciklama1 = 'yeni' WHERE Sirano = 1"));
    EXPECT_EQ(LogoXmlFaturaYaz(db(), 1, klasor_), LogoXmlSonucu::Yazildi);
    EXPECT_EQ(satirlar(oku(QStringLiteral("SAT-1"))).at(12).chopped(1),
              QByteArray("<NOTES1>yeni</NOTES1>"));
    // Still SAT-1 and AL-7: the repeat added no file under another name.
    EXPECT_EQ(QDir(klasor_).entryList({QStringLiteral("*.xml")}).size(), 2);
}

// TEST_P only defines the tests; they run once the suite is instantiated with parameters.
ORMO_COMPANY_BACKENDS(LogoXmlTest);

} // namespace
