/*
 * Prepares the company that the Excel tests import into, and makes their workbooks. SetUp creates
 * the tables first and then the parameter rows and cards that the sample rows refer to, so ornek()
 * depends on it having run. The permitted dates are values shared by the whole process, which is
 * why TearDown puts them back.
 */
#include "excel_fixture.h"

#include "build_paths.h"
#include "cashbank/banka_kart.h"
#include "cashbank/bankalar_record.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/settings/parametreler.h"

#include <QProcess>

void ExcelTest::SetUp() {
    CompanyTest::SetUp();
    // The base may have skipped the test or failed, and then there is no database to go on with.
    if (IsSkipped() || HasFatalFailure())
        return;
    ormo::db::createSchema(db(), SirketVeritabaniSemasi());
    ParametreSatirlariniHazirla(db());
    for (const char* sql :
         {"INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Birim, Barkod, Alinan, Satilan, "
          "Topaltut, Topsattut) VALUES (1, 'STK-1', 'Vida', 'ADET', '8690000000011', 0, 0, 0, 0)",
          "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye) VALUES (1, "
          "'120.001', 'Ali Veli', 0, 0, 0)",
          "INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, 'K1', 'Merkez', 0)",
          "INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES ('A', 18, 'Genel'), ('B', 8, "
          "'Gıda')"})
        db().exec(QString::fromUtf8(sql));
    BankaKarti b;
    BankalarTemizle(b);
    b.Bankakod = QStringLiteral("GAR");
    b.Bankaadi = QStringLiteral("Garanti");
    ASSERT_TRUE(BankaKartKaydet(db(), b, 1));
    // The bank account gets its number when it is saved; the sample rows need it.
    banka_ = b.Sirano;
    logIn(QStringLiteral("Genel"), QString(20, u'1'));
    // A range wide enough for the dates of the sample rows, so that no import is stopped by the
    // user's permitted dates.
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    ASSERT_TRUE(dizin_.isValid());
}

void ExcelTest::TearDown() {
    IzinBastar = {};
    IzinBittar = {};
    CompanyTest::TearDown();
}

std::vector<QVariantList> ExcelTest::ornek(const QString& Serino) {
    return ExcelOrnekSatirlari({QStringLiteral("120.001"), QStringLiteral("STK-1"), banka_, 18},
                               QDate(2026, 3, 10), Serino);
}

QString ExcelTest::kitap(const std::vector<QVariantList>& Satirlar, bool Xls, const QString& Ad) {
    const QString xlsx = dizin_.filePath(Ad + QStringLiteral(".xlsx"));
    EXPECT_TRUE(ExcelKitabiYaz(xlsx, Satirlar));
    if (!Xls)
        return xlsx;
    // The .xls is made from the .xlsx just written, so both hold the same rows. The converter has
    // two minutes before the test counts it as failed.
    const QString xls = dizin_.filePath(Ad + QStringLiteral(".xls"));
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ORMO_XLS_SCRIPT), xlsx, xls});
    EXPECT_TRUE(p.waitForFinished(120000) && p.exitCode() == 0)
        << p.readAllStandardError().toStdString();
    return xls;
}

int ExcelTest::say(const char* Tablo) {
    // A table name cannot be bound as a parameter, so it is joined into the text.
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(Tablo)).toInt();
}
