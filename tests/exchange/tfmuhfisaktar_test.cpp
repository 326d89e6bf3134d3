// The ledger voucher export driven by keys: the lines of a range fetched, Eta's text file with
// its markers, dotless codes and line numbers from 0 in every voucher, TeknoMax's XML file with
// every account first and names that cannot break it, and no file for an empty range.

#include "exchange/muhfis_aktar.h"
#include "exchange/windows/tfmuhfisaktar.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "shell/schema/database_catalogue.h"
#include "support/company_fixture.h"
#include "support/db/query_plan.h"
#include "support/gui/gui_driver.h"
#include "workdb/work_tables.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Seeds a company with three accounts and three vouchers, opens the export window over a date
// range and compares what it writes with the expected lines. Each test goes through getir, which
// shows the window, sets both dates and fetches the lines into the grid; the test then triggers an
// export action on that same window. The fetched lines pass through the work table Dfistemp, which
// the grid and both files read. The files land in the program folder under fixed names, so a test
// can tell by a file's presence what its own export did.
class MuhfisAktar : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or fatal failure in the base class returns only from the base SetUp, so without
        // this check the steps below would run with a company that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::db::createSchema(db(), SirketVeritabaniSemasi());
        // The work database has to be attached before the next step can create Dfistemp in it.
        db().attachWork(company_->workLocation());
        createTables(GeciciVeritabaniSemasi(QString()), {"Dfistemp"}, true);
        // The keys run against the codes: by code the order is 100, 120.01.005, 600, which are
        // keys 3, 1, 2, so a sort by the wrong column shows. The first name carries the characters
        // that XML reserves, and the names hold Turkish letters that the files must write as plain
        // Latin ones.
        db().exec(QString::fromUtf8(
            "INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, '120.01.005', 'Ali & "
            "Oğul <Ltd>'), (2, '600', 'Satışlar'), (3, '100', 'Kasa')"));
        // Voucher 7: a debit, a credit and a line of neither, typed in another order; voucher 8
        // the next day, of an amount whose shortest form has an exponent; voucher 9 after the
        // range.
        fis(7, QDate(2026, 3, 10),
            {{11, 5, 1, 1250.5, 0, "Satış"},
             {12, 3, 2, 0, 1250.5, "Satış"},
             {13, 9, 3, 0, 0, "Sıfır"}});
        fis(8, QDate(2026, 3, 11), {{14, 1, 3, 2000000, 0, "Kasa"}});
        fis(9, QDate(2026, 4, 1), {{15, 1, 3, 10, 0, "Nisan"}});
        // A file left from an earlier run would satisfy an existence check without any export
        // having written it.
        for (const char* ad : {"Muhfis.txt", "Muhfis.xml"})
            QFile::remove(dosya(ad));
    }
    // One voucher line. Hesap is the account's key Sirano in Hesplan, not its code, and a key that
    // the chart lacks is accepted here. A line with both Borc and Alacak at 0 is neither debit nor
    // credit.
    struct Satir {
        int Sirano, Satirno, Hesap;
        double Borc, Alacak;
        const char* Aciklama;
    };
    // Writes a voucher head and its lines. The one number serves as the head's key and as its
    // Yevmiyeno, and the lines point back to it through Fhsirano. The date is repeated on every
    // line, so head and lines always agree on it.
    void fis(int Sirano, const QDate& Tarih, std::initializer_list<Satir> Satirlar) {
        db().exec(QStringLiteral("INSERT INTO Fishead (Sirano, Yevmiyeno, Tur, Tarih) VALUES "
                                 "(:V, :V, 1, :T)"),
                  {{QStringLiteral("V"), Sirano}, {QStringLiteral("T"), Tarih}});
        for (const Satir& s : Satirlar)
            db().exec(QStringLiteral("INSERT INTO Fissat (Sirano, Fhsirano, Tarih, Satirno, "
                                     "Hessirano, Borc, Alacak, Aciklama) VALUES (:S, :V, :T, :N, "
                                     ":H, :B, :A, :C)"),
                      {{QStringLiteral("S"), s.Sirano},
                       {QStringLiteral("V"), Sirano},
                       {QStringLiteral("T"), Tarih},
                       {QStringLiteral("N"), s.Satirno},
                       {QStringLiteral("H"), s.Hesap},
                       {QStringLiteral("B"), s.Borc},
                       {QStringLiteral("A"), s.Alacak},
                       {QStringLiteral("C"), QString::fromUtf8(s.Aciklama)}});
    }
    QString dosya(const char* Ad) {
        return QDir(folder_->programFolder()).filePath(QString::fromLatin1(Ad));
    }
    // Checks that the last line is closed by CR LF and cuts these two characters before splitting,
    // so no empty entry trails the list. An empty line in the middle would still show up as an
    // entry of its own.
    QStringList satirlar(const char* Ad) {
        QFile f(dosya(Ad));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Ad;
        const QString metin = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(metin.endsWith(QStringLiteral("\r\n")));
        return metin.chopped(2).split(QStringLiteral("\r\n"));
    }
    // Space clicks a button only when it holds the focus in the active window, so the window must
    // have been shown with showActive first.
    void bas(QWidget* w) {
        w->setFocus();
        pressKey(Qt::Key_Space);
    }
    // The window over the range, its lines fetched.
    std::unique_ptr<TFMuhfisaktar> getir(const QDate& Bas, const QDate& Son, int SatirSayisi) {
        auto w = std::make_unique<TFMuhfisaktar>(nullptr);
        EXPECT_TRUE(showActive(w.get()));
        // The start date opens on today; this has to be checked before the next line overwrites
        // it.
        EXPECT_EQ(w->EBastar->date(), QDate::currentDate());
        w->EBastar->setDate(Bas);
        w->EBittar->setDate(Son);
        // Fetching comes after both dates are set, because the lines are taken for the range as it
        // stands at the key press.
        bas(w->BFisgetir);
        // An EXPECT and not an ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value; the window is handed back even when the count is wrong.
        EXPECT_EQ(w->DBGrid1->gridModel().rowCount(), SatirSayisi);
        return w;
    }
};

// March holds vouchers 7 and 8, three lines and one, so four are fetched; voucher 9 of 1 April
// stays out.
TEST_P(MuhfisAktar, TheTextFileMarksNumbersAndAlignsEveryLine) {
    auto w = getir(QDate(2026, 3, 1), QDate(2026, 3, 31), 4);
    w->MsEtaDosyaAktar->trigger();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // Builds an expected line from fixed columns. The text before the marker takes 4 + 10 + 15 +
    // 10 + 20 + 40 + 50 = 149 characters, then come a two-character marker and the amount
    // right-aligned in 20, 171 in all. A line without a marker is two shorter, as nothing is put
    // in its place.
    const auto satir = [](const char* Fis, const char* Tarih, const char* No, const char* Kod,
                          const char* Ad, const char* Aciklama, const char* Isaret,
                          const char* Tutar) -> QString {
        return QStringLiteral("M P ") + QString::fromLatin1(Fis).leftJustified(10) +
               QString::fromLatin1(Tarih).leftJustified(15) +
               QString::fromLatin1(No).leftJustified(10) +
               QString::fromLatin1(Kod).leftJustified(20) +
               QString::fromLatin1(Ad).leftJustified(40) +
               QString::fromLatin1(Aciklama).leftJustified(50) + QString::fromLatin1(Isaret) +
               QString::fromLatin1(Tutar).rightJustified(20);
    };
    // Within voucher 7 the order is debit, neither, credit: 120, 100, 600. By Satirno (3, 5, 9)
    // account 600 would come first, and by code account 100. The line number starts again at 0 for
    // voucher 8, and the dots of a code become spaces.
    EXPECT_EQ(satirlar("Muhfis.txt"),
              QStringList({
                  satir("7", "10.03.2026", "0", "120 01 005", "Ali & Ogul <Ltd>", "Satis", "B ",
                        "1250.5"),
                  satir("7", "10.03.2026", "1", "100", "Kasa", "Sifir", "", "0"),
                  satir("7", "10.03.2026", "2", "600", "Satislar", "Satis", "A ", "1250.5"),
                  satir("8", "11.03.2026", "0", "100", "Kasa", "Kasa", "B ", "2000000"),
              }));
    EXPECT_FALSE(QFile::exists(dosya("Muhfis.xml")));
}

TEST_P(MuhfisAktar, TheXmlFileListsEveryAccountFirstAndKeepsItsNamesWellFormed) {
    // Both ends of the range count: with the same day as start and end, the line of voucher 8 is
    // still found.
    auto w = getir(QDate(2026, 3, 11), QDate(2026, 3, 11), 1);
    w->MsTeknoMaxXmlAta->trigger();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // The entry of an account itself: no date or document number, both amounts 0, and the name
    // written twice, as HesapAdi and FirmaAdi.
    const auto hesap = [](const QString& Kod, const QString& Ad) {
        return QStringList{QStringLiteral("<TeknoMax_Kayit>"),
                           QStringLiteral("<BelgeTarihi></BelgeTarihi>"),
                           QStringLiteral("<BelgeNo></BelgeNo>"),
                           QStringLiteral("<HesapKodu>%1</HesapKodu>").arg(Kod),
                           QStringLiteral("<HesapAdi>%1</HesapAdi>").arg(Ad),
                           QStringLiteral("<TCKimlikVergiNo></TCKimlikVergiNo>"),
                           QStringLiteral("<FirmaAdi>%1</FirmaAdi>").arg(Ad),
                           QStringLiteral("<Borc>0</Borc>"),
                           QStringLiteral("<Alacak>0</Alacak>"),
                           QStringLiteral("</TeknoMax_Kayit>")};
    };
    // The generated stamp is expected as fixed text and not as the time of the export, so the
    // whole file can be compared on any day.
    QStringList beklenen{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<dataroot xmlns:od=\"urn:schemas-microsoft-com:officedata\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"  "
                       "xsi:noNamespaceSchemaLocation=\"TeknoMax_Kayit.xsd\" "
                       "generated=\"2008-03-08T14:25:23\">")};
    // The ampersand is replaced by a space, which leaves three spaces between the words, while the
    // angle brackets are escaped. Unlike in the text file the code keeps its dots. The entry of a
    // debit line has a Borc element and no Alacak element.
    beklenen << hesap(QStringLiteral("100"), QStringLiteral("Kasa"))
             << hesap(QStringLiteral("120.01.005"), QStringLiteral("Ali   Ogul &lt;Ltd&gt;"))
             << hesap(QStringLiteral("600"), QStringLiteral("Satislar"))
             << QStringList{QStringLiteral("<TeknoMax_Kayit>"),
                            QStringLiteral("<BelgeTarihi>2026-03-11T00:00:00</BelgeTarihi>"),
                            QStringLiteral("<BelgeNo>123</BelgeNo>"),
                            QStringLiteral("<HesapKodu>100</HesapKodu>"),
                            QStringLiteral("<HesapAdi>Kasa</HesapAdi>"),
                            QStringLiteral("<TCKimlikVergiNo></TCKimlikVergiNo>"),
                            QStringLiteral("<FirmaAdi>Kasa</FirmaAdi>"),
                            QStringLiteral("<Borc>2000000</Borc>"),
                            QStringLiteral("</TeknoMax_Kayit>"),
                            QStringLiteral("</dataroot>")};
    EXPECT_EQ(satirlar("Muhfis.xml"), beklenen);
}

// The lines are kept in the order the list and the files read them: the list's pages and the
// files' reads walk the work table in that order and sort nothing.
TEST_P(MuhfisAktar, TheListAndTheFilesReadTheLinesInTheirOrderWithNothingToSort) {
    // Collects each SELECT that names Dfistemp together with its bound values, so that the same
    // statement can be explained later.
    std::vector<std::pair<QString, QVariantMap>> okunan;
    db().setStatementWatch([&](const QString& sql, const QVariantMap& values) {
        if (sql.trimmed().startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive) &&
            sql.contains(QStringLiteral("Dfistemp")))
            okunan.emplace_back(sql, values);
    });
    auto w = getir(QDate(2026, 3, 1), QDate(2026, 3, 31), 4);
    QStringList sira;
    for (int r = 0; r < 4; ++r)
        sira << w->DBGrid1->gridModel().value(r, QStringLiteral("Hesapkod")).toString() + u' ' +
                    w->DBGrid1->gridModel().value(r, QStringLiteral("Aciklama")).toString();
    EXPECT_EQ(sira, (QStringList{QStringLiteral("120.01.005 Satış"), QStringLiteral("100 Sıfır"),
                                 QStringLiteral("600 Satış"), QStringLiteral("100 Kasa")}));
    // Reads up to here belong to the list; whatever is added after it belongs to the two files.
    const std::size_t listenin = okunan.size();
    EXPECT_GT(listenin, 0u);
    // The XML file is written by a direct call because an export action ends the window, which is
    // still needed for the text file.
    EXPECT_EQ(MuhfisXmlYaz(db(), folder_->programFolder()), MuhfisSonucu::Yazildi);
    w->MsEtaDosyaAktar->trigger();
    // The watch is taken off before the loop: its handler appends to okunan, and an append while
    // the loop walks the vector would invalidate the iteration.
    db().setStatementWatch({});
    // At least two reads must have been added, one for each file.
    EXPECT_GT(okunan.size(), listenin + 1);
    for (const auto& [sql, degerler] : okunan) {
        const QueryPlan plan = explainStatement(db(), sql, degerler);
        EXPECT_FALSE(plan.sortsTable) << sql.toStdString() << "\n" << plan.text.toStdString();
    }
}

// The lines keep their account's key alone and meet its code and name in the chart: a line of
// an account the chart does not hold is neither listed nor written.
TEST_P(MuhfisAktar, ALineOfAnAccountOutsideTheChartIsLeftOut) {
    // Account 99 is not in the chart and account 2 is 600, so one of the two lines is fetched.
    fis(10, QDate(2026, 5, 4), {{16, 1, 99, 75, 0, "Yok"}, {17, 2, 2, 0, 75, "Var"}});
    auto w = getir(QDate(2026, 5, 1), QDate(2026, 5, 31), 1);
    EXPECT_EQ(w->DBGrid1->gridModel().value(0, QStringLiteral("Hesapkod")).toString(),
              QStringLiteral("600"));
    EXPECT_EQ(w->DBGrid1->gridModel().value(0, QStringLiteral("Hesapadi")).toString(),
              QString::fromUtf8("Satışlar"));
    w->MsEtaDosyaAktar->trigger();
    const QStringList metin = satirlar("Muhfis.txt");
    ASSERT_EQ(metin.size(), 1);
    EXPECT_TRUE(metin[0].startsWith(QStringLiteral("M P 10")));
    // The code column is 20 wide, so the three digits are followed by 17 spaces.
    EXPECT_TRUE(metin[0].contains(QStringLiteral("600                 Satislar  ")));
}

// An account of the chart without a key is listed among the XML file's accounts and names no
// line, even where its code sorts after that of an account whose key is 0.
TEST_P(MuhfisAktar, AnAccountWithoutAKeyNamesNoLine) {
    // If a missing key were read as 0, both accounts would answer to key 0, and ZZZ, the later one
    // by code, could take the line that belongs to 050.
    db().exec(QString::fromUtf8("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (0, "
                                "'050', 'Sıfırıncı'), (NULL, 'ZZZ', 'Anahtarsız')"));
    fis(11, QDate(2026, 6, 1), {{18, 1, 0, 5, 0, "Haziran"}});
    for (const bool xml : {false, true}) {
        auto w = getir(QDate(2026, 6, 1), QDate(2026, 6, 30), 1);
        (xml ? w->MsTeknoMaxXmlAta : w->MsEtaDosyaAktar)->trigger();
        const QStringList metin = satirlar(xml ? "Muhfis.xml" : "Muhfis.txt");
        SCOPED_TRACE(xml ? "xml" : "text");
        // In the XML file the code 050 stands once in the account's entry and once in the line's;
        // the text file has the line alone.
        EXPECT_EQ(metin.filter(QStringLiteral("050")).size(), xml ? 2 : 1);
        EXPECT_EQ(metin.filter(QStringLiteral("ZZZ")).size(), xml ? 1 : 0);
        // Each XML entry holds the name twice, so two entries give four matches.
        EXPECT_EQ(metin.filter(QStringLiteral("Sifirinci")).size(), xml ? 4 : 1);
    }
}

TEST_P(MuhfisAktar, AnEmptyRangeLeavesNoFileAndRemovesTheLastOne) {
    {
        // A real export first, so that there is a file for the empty range to remove. The block
        // closes this window before the next one opens.
        auto w = getir(QDate(2026, 3, 1), QDate(2026, 3, 31), 4);
        w->MsEtaDosyaAktar->trigger();
    }
    ASSERT_TRUE(QFile::exists(dosya("Muhfis.txt")));
    for (const bool xml : {false, true}) {
        // No voucher is dated 2025. The export still ends the window as accepted, as an empty
        // range is not an error.
        auto w = getir(QDate(2025, 1, 1), QDate(2025, 12, 31), 0);
        (xml ? w->MsTeknoMaxXmlAta : w->MsEtaDosyaAktar)->trigger();
        EXPECT_EQ(w->result(), QDialog::Accepted);
    }
    EXPECT_FALSE(QFile::exists(dosya("Muhfis.txt")));
    EXPECT_FALSE(QFile::exists(dosya("Muhfis.xml")));
}

// The TEST_P bodies above run only once the suite is instantiated, here for the company engines.
ORMO_COMPANY_BACKENDS(MuhfisAktar);

} // namespace
