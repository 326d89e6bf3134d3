/*
 * Prepares one test's company with the expense, income and cash box tables and two boxes, logs a
 * user in and widens the process-wide date limits until the test ends. The helpers add types
 * through the program's own save and send keys to the focused field or to the next modal dialog.
 */
#include "cash_windows_fixture.h"

#include "cashbank/cash_tables.h"
#include "cashbank/gelir_gider_turleri.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/util/util_tables.h"
#include "support/gui/gui_driver.h"

#include <QDialog>
#include <QLineEdit>

void CashWindowsTest::SetUp() {
    CompanyTest::SetUp();
    // A skip or fatal failure in the base only ends the base's SetUp, so it is asked about here
    // before the database is touched.
    if (IsSkipped() || HasFatalFailure())
        return;
    ormo::db::Schema declared;
    KasaTablolariTanimla(declared);
    KasaizinTablosuTanimla(declared);
    AnahtarSayacTablosuTanimla(declared);
    createTables(declared, {"Kasa", "Kasahar", "Kasaizin", "Genelgid", "Genelgel", "Gidertur",
                            "Gelirtur", "Gidhartip", "Gelhartip"});
    db().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES "
                             "(1, 'K1', 'Merkez', 0), (2, 'K2', 'Şube', 0)"));
    logIn(QStringLiteral("Genel"), QStringLiteral("1111111111"));
    // The limits are globals shared by the whole process, so the old ones are kept for TearDown to
    // put back.
    bas_ = IzinBastar;
    bit_ = IzinBittar;
    IzinBastar = QDate(2020, 1, 1);
    IzinBittar = QDate(2030, 12, 31);
}

void CashWindowsTest::TearDown() {
    IzinBastar = bas_;
    IzinBittar = bit_;
    CompanyTest::TearDown();
}

int CashWindowsTest::addType(bool gider, const QString& kod, const QString& ad, int oran,
                             const QString& hesap) {
    TurKaydi k{0, kod, ad, oran, hesap};
    // The record goes in with number 0 and takes its new one from the save; an empty string back
    // means no error.
    EXPECT_EQ(TurKaydet(db(), gider ? GiderTurleri() : GelirTurleri(), 1, k), QString());
    return k.Sirano;
}

void CashWindowsTest::typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->selectAll();
    typeText(text);
}

void CashWindowsTest::pickerChooses(const QString& search) {
    // The search text is captured by value because the script runs after this function has
    // returned.
    driveNextModal([search](QDialog*) {
        if (!search.isEmpty())
            typeText(search);
        pressKey(Qt::Key_Return);
    });
}
