/*
 * Holds two report windows, one for bank movements and one for bank account cards. The movements
 * are not listed straight from their table: the writer yazici_ first puts the rows, in the chosen
 * order, into the work table Bankaharrap, and satirlar reads them back joined to movement, account
 * and type. The first part is written off the window's thread, and later parts are added on
 * demand. unbuiltRows offers a second path that skips the work table. The card report reads
 * Bankalar directly, with an optional code range.
 */
#include "cashbank/windows/trbankahar.h"

#include "accounts/windows/secim_kutusu.h"
#include "cashbank/windows/rapor_filtreleri.h"
#include "cashbank/windows/tfbansec.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/anahtar_kutusu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// The types a user works with in this edition (35).
constexpr int kProgramTipi = 35;

// The report's tables: the work table's rows, each with its movement, the account it is listed
// under and its type.
QString kaynak(const QString& calisma) {
    // The inner join drops a work row whose movement no longer exists, while the left joins keep a
    // movement whose account or type is missing. The account comes from R.Banka, not from the
    // movement's own Hesap, so a movement can be listed under another account.
    return QStringLiteral("FROM ") + calisma +
           QStringLiteral(" R JOIN Bankahar ON Bankahar.Sirano = R.Sirano LEFT JOIN Bankalar ON "
                          "Bankalar.Sirano = R.Banka LEFT JOIN Bhartip ON Bhartip.Bhartip = "
                          "Bankahar.Tur");
}

// The same columns of each movement read straight, under its own account.
const QString kSutunlar = QStringLiteral(
    "SELECT Bankahar.*, Bankalar.Bankakod, Bankalar.Hesapno, Bankalar.Bankaadi, Bankalar.Sube, "
    "Bankalar.Ozelkod AS Bankaozelkod, Bhartip.Tipprompt, Bhartip.Kisaadi");

// F10 or the field button: the bank account picker fills a code or a name field.
void bankaSec(QWidget* parent, QLineEdit* alan, bool ad) {
    // FBansec can be null; the user is then told so by a message and the field keeps its text.
    if (!FBansec) {
        KullanilamayanBolumMesaji();
        return;
    }
    // 1 means that an account was chosen; after any other result the field is left alone.
    if (FBansec->Goster(parent) == 1)
        alan->setText((ad ? FBansec->EBankaadi : FBansec->EBankakod)->text());
}

} // namespace

TRBankahar::TRBankahar(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Banka Hareketleri Raporu"),
                         .kind = 22,
                         .placement = QStringLiteral("RBankahar")},
                   parent) {
    // The window deletes itself when closed, so it has to be created with new, and pointers to it
    // are not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RBankahar"));
    EKodbas = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbas"), 15);
    EKodbit = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbit"), 15);
    EAdbas = ormo::ui::textField(Sayfa1, QStringLiteral("EAdbas"), 50);
    EAdbit = ormo::ui::textField(Sayfa1, QStringLiteral("EAdbit"), 50);
    EOzkod1 = ormo::ui::textField(Sayfa1, QStringLiteral("EOzkod1"), 5);
    Tarbas = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbit"));
    EFisOzkod = ormo::ui::textField(Sayfa1, QStringLiteral("EFisOzkod"), 5);
    RPersonel = ormo::ui::comboField(Sayfa1, QStringLiteral("RPersonel"));
    filterForm()->addRow(QStringLiteral("Başlangıç Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral("Bitiş Kodu"), EKodbit);
    filterForm()->addRow(QStringLiteral("Başlangıç Unvan"), EAdbas);
    filterForm()->addRow(QStringLiteral("Bitiş Unvan"), EAdbit);
    filterForm()->addRow(QStringLiteral(" Özel Kod "), EOzkod1);
    filterForm()->addRow(QStringLiteral(" Tarih Aralığı "), ormo::ui::sideBySide({Tarbas, Tarbit}));
    filterForm()->addRow(QStringLiteral(" Hareket Özel Kod"), EFisOzkod);
    filterForm()->addRow(QStringLiteral(" Personel "), RPersonel);
    EHartip = turListesiEkle(Sayfa1, filterForm());
    // The writer gets the chosen order as its position in this list, not as the ORDER BY text.
    // Moving an entry therefore changes the number basla receives for it.
    setOrderings(
        {{QStringLiteral("Tarih"), QStringLiteral("ORDER BY Tarih")},
         {QStringLiteral("Banka Kod"), QStringLiteral("ORDER BY Bankakod")},
         {QStringLiteral("Banka Adı"), QStringLiteral("ORDER BY Bankaadi")},
         {QStringLiteral("Sıra Numarası (Giriş Sırası)"), QStringLiteral("ORDER BY Sirano")}});
    dateColumns_ << QStringLiteral("Tarih") << QStringLiteral("Actarih")
                 << QStringLiteral("Degtarih");
    finishFilters();
    resize(980, 640);
}

void TRBankahar::firstShown() {
    // Types with a Progtip up to kProgramTipi are listed: 35 is in, 36 is not.
    turListesiDoldur(EHartip,
                     QStringLiteral("SELECT Bhartip, Tipprompt FROM Bhartip WHERE Progtip <= %1 "
                                    "ORDER BY Bhartip")
                         .arg(kProgramTipi),
                     QStringLiteral("Bhartip"), QStringLiteral("Tipprompt"));
    // The staff, who may be many, come off the window's thread: the box holds its empty entry
    // (every employee) until they are read.
    PersonelKutusuDoldur(RPersonel, Dm->DBK_Ormodb);
    EKodbas->setFocus();
}

void TRBankahar::clearFilters() {
    for (QLineEdit* e : {EKodbas, EKodbit, EAdbas, EAdbit, EOzkod1, EFisOzkod})
        e->clear();
    Tarbas->setDate({});
    Tarbit->setDate({});
    // The first button is the first entry given to setOrderings, the date. front() needs at least
    // one button, so the list of orderings must not become empty.
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
    // Key 0 is the empty entry, which stands for every employee.
    anahtarKutusuSec(RPersonel, 0);
    ormo::ui::tickAll(EHartip, true);
}

void TRBankahar::pickFor(QWidget* field) {
    // The field is compared with the four line edits first, so the cast is valid. The two name
    // fields get the account's name, the two code fields its code.
    if (field == EKodbas || field == EKodbit || field == EAdbas || field == EAdbit)
        bankaSec(this, static_cast<QLineEdit*>(field), field == EAdbas || field == EAdbit);
}

// Copies the filters into plain values while still on the window's thread. The build runs on
// another thread, where widgets must not be touched.
BankaharRaporFiltresi TRBankahar::filtre() const {
    return {.Kodbas = EKodbas->text(),
            .Kodbit = EKodbit->text(),
            .Adbas = EAdbas->text(),
            .Adbit = EAdbit->text(),
            .Ozkod = EOzkod1->text(),
            .Fisozkod = EFisOzkod->text(),
            .Bastar = Tarbas->date(),
            .Bittar = Tarbit->date(),
            .Persirano = anahtarKutusuSecili(RPersonel),
            .Disarida = disaridakiTurler(EHartip)};
}

// The lambda captures the writer, the filters and the order index by value and nothing else of the
// window, because it runs on another thread. The work table's name is resolved here as well,
// before that thread starts.
std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRBankahar::offThreadBuild() {
    // The filters are read here; the first part is written on the build's connection.
    return firstPartOffThread(Dm->DBK_Ormodb.work(QStringLiteral("Bankaharrap")),
                              [y = yazici_, f = filtre(), secim = chosenOrderIndex()](
                                  ormo::db::Connection& c, ormo::report::DataSet&) {
                                  // firstRows limits this call to the first part; moreRows,
                                  // restStep and restOfRows continue with the same writer.
                                  y->basla(c, f, secim, ormo::db::OrderedParts::firstRows);
                                  return false;
                              });
}

void TRBankahar::resultShown() {
    // The money in and out of the rows written, once the build that writes them is done.
    if (!building())
        toplamlar();
}

// Adds one more part on the window's own connection. The totals are fetched afterwards because
// they grow with the rows written.
void TRBankahar::moreRows() {
    yazici_->devam(Dm->DBK_Ormodb, ormo::db::OrderedParts::partRows);
    toplamlar();
}

ormo::reporting::ReportWindow::RestStep TRBankahar::restStep() {
    // Off the window's thread each part may be the shared size.
    return [y = yazici_](ormo::db::Connection& c, bool hepsi) {
        // A size of 0 asks for everything that is left, as in restOfRows.
        y->devam(c, hepsi ? 0 : ormo::db::OrderedParts::partRows);
        // Tells the caller whether the writer has finished. The totals are not copied here, since
        // Girtop and Ciktop belong to the window and this step runs off its thread.
        return y->bitti();
    };
}

// Writes the whole rest at once on the window's connection, then takes the final totals.
void TRBankahar::restOfRows() {
    yazici_->devam(Dm->DBK_Ormodb, 0);
    toplamlar();
}

// The writer keeps running sums of money in and out; these copies are what setVariables prints
// when the rows come from the work table.
void TRBankahar::toplamlar() {
    Girtop = yazici_->Girtop();
    Ciktop = yazici_->Ciktop();
}

// Builds the query that reads the work table, with kosul as an extra condition: the list passes
// none, the export leaves some rows out. ilkParca gets q.parameters so that it can add the values
// its own condition needs; an empty text from it means no limit.
ormo::reporting::ReportWindow::QueryParts TRBankahar::satirlar(const QString& kosul) const {
    QueryParts q;
    q.select = kSutunlar;
    // The name goes through work() with the same text as in offThreadBuild, so that the rows are
    // read from the table the build wrote.
    q.from = kaynak(Dm->DBK_Ormodb.work(QStringLiteral("Bankaharrap")));
    if (!kosul.isEmpty())
        q.conditions << kosul;
    // While the rest is written, the rows of the first part.
    if (const QString ilk = yazici_->ilkParca(q.parameters); !ilk.isEmpty())
        q.conditions << ilk;
    // The rows were written in the order chosen.
    q.orderBy = QStringLiteral("ORDER BY R.Satir");
    // The row's place in the work table is the key here, where unbuiltRows, which has no work
    // table, uses the movement's Sirano.
    q.key = QStringLiteral("Satir");
    return q;
}

std::optional<ormo::reporting::ReportWindow::QueryParts> TRBankahar::unbuiltRows() {
    // Print reads every row at once, where the rest, written and read back, took as long again
    // on the server.
    const std::optional<BankaharRaporDogrudan> d = yazici_->dogrudan(Dm->DBK_Ormodb);
    // Without a direct reading from the writer there is no query to offer, and nullopt says so.
    if (!d)
        return std::nullopt;
    QueryParts q;
    q.select = kSutunlar;
    // The text in hareketler has to make the movements available under the name Bankahar, because
    // the joins and kSutunlar use it. The account is joined on the movement's own Hesap, as there
    // is no R.Banka on this path.
    q.from = QStringLiteral("FROM ") + d->hareketler +
             QStringLiteral(" LEFT JOIN Bankalar ON Bankalar.Sirano = Bankahar.Hesap LEFT JOIN "
                            "Bhartip ON Bhartip.Bhartip = Bankahar.Tur");
    // Conditions and their values come from the same object and have to be taken together, or a
    // placeholder would be left without its value.
    q.conditions = d->kosullar;
    q.parameters = d->degerler;
    q.orderBy = d->siralama;
    q.key = QStringLiteral("Sirano");
    return q;
}

ormo::reporting::ReportWindow::QueryParts TRBankahar::buildQuery() {
    return satirlar({});
}

void TRBankahar::setVariables(ormo::report::Report& Rapor) {
    // An empty date reaches the layout as the number 0, not as an invalid date.
    Rapor.setVariable(QStringLiteral("Bastar"),
                      Tarbas->date().isValid() ? QVariant(Tarbas->date()) : QVariant(0));
    Rapor.setVariable(QStringLiteral("Bittar"),
                      Tarbit->date().isValid() ? QVariant(Tarbit->date()) : QVariant(0));
    Rapor.setVariable(QStringLiteral("Personel"),
                      anahtarKutusuSecili(RPersonel) ? RPersonel->currentText() : QString());
    QString kod = EKodbas->text(), ad = EAdbas->text();
    // Equal limits mean a report on one account, so its code and name are read from the card. With
    // "B1" in both fields the layout gets the name of B1; with "B1" and "B5" it gets "B1" and
    // whatever is in EAdbas. If no card has the code, the typed texts stay.
    if (!kod.isEmpty() && kod == EKodbit->text()) {
        ormo::db::Query c(Dm->DBK_Ormodb, QStringLiteral("SELECT Bankakod, Bankaadi FROM Bankalar "
                                                         "WHERE Bankakod = :Kod"));
        c.bind(QStringLiteral("Kod"), kod);
        c.open();
        if (!c.eof()) {
            kod = c.asText(QStringLiteral("Bankakod"));
            ad = c.asText(QStringLiteral("Bankaadi"));
        }
    }
    Rapor.setVariable(QStringLiteral("Bankakod"), kod);
    Rapor.setVariable(QStringLiteral("Bankaadi"), ad);
    // The totals of the rows printed: those read straight where every row was.
    std::pair<double, double> toplam{Girtop, Ciktop};
    // Girtop and Ciktop cover the rows written to the work table, which may be just the first
    // part. When the print read the movements directly, the sums are asked for over the same
    // direct reading, so that they match the rows printed.
    if (const std::optional<BankaharRaporDogrudan> d =
            readUnbuilt() ? yazici_->dogrudan(Dm->DBK_Ormodb) : std::nullopt)
        toplam = yazici_->toplamlar(Dm->DBK_Ormodb, *d);
    Rapor.setVariable(QStringLiteral("Girtop"), toplam.first);
    Rapor.setVariable(QStringLiteral("Ciktop"), toplam.second);
}

void TRBankahar::BaktarClick() {
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(QStringLiteral("RBankahar"));
    // Any result but 1 leaves before the remaining rows are written, so a cancelled export costs
    // nothing.
    if (d.exec() != 1)
        return;
    // The movements of the listed accounts in the chosen order, without the transfers received,
    // read a slice at a time as they are written.
    finishRows();
    // finishRows has to come first: the export reads the work table, and rows not yet written
    // would be missing from the file.
    SorguyuDisaAktar(d, rowsOf(satirlar(QStringLiteral("R.Devir = 0"))));
}

TRBanka::TRBanka(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Banka Kartları Raporu"),
                         .kind = 26,
                         .placement = QStringLiteral("RBankakart")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RBanka"));
    EKodbas = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbas"), 15);
    EKodbit = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbit"), 15);
    filterForm()->addRow(QStringLiteral("Başlangıç Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral("Bitiş Kodu"), EKodbit);
    dateColumns_ << QStringLiteral("Actarih") << QStringLiteral("Degtarih");
    finishFilters();
    resize(900, 600);
}

void TRBanka::clearFilters() {
    EKodbas->clear();
    EKodbit->clear();
}

void TRBanka::pickFor(QWidget* field) {
    // Both fields of this report hold codes, so the picker is asked for the code and not the name.
    if (field == EKodbas || field == EKodbit)
        bankaSec(this, static_cast<QLineEdit*>(field), false);
}

// Builds the card query from two optional limits, and an empty field adds no condition. Both ends
// are included: "A1" to "A3" lists A1 and A3 as well. The limits are bound as parameters and do
// not become part of the SQL text.
ormo::reporting::ReportWindow::QueryParts TRBanka::buildQuery() {
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    QueryParts q;
    q.select = QStringLiteral("SELECT Bankalar.*");
    q.from = QStringLiteral("FROM Bankalar");
    if (!EKodbas->text().isEmpty()) {
        // Column and limit are both wrapped, so that the two sides are compared under the same
        // collation. In Turkish order "Ç1" lies between "C" and "D", where plain character codes
        // would put it after "Z".
        q.conditions << d.collateTurkish(QStringLiteral("Bankakod")) + QStringLiteral(" >= ") +
                            d.collateTurkish(QStringLiteral(":Kodbas"));
        q.parameters.insert(QStringLiteral("Kodbas"), EKodbas->text());
    }
    if (!EKodbit->text().isEmpty()) {
        q.conditions << d.collateTurkish(QStringLiteral("Bankakod")) + QStringLiteral(" <= ") +
                            d.collateTurkish(QStringLiteral(":Kodbit"));
        q.parameters.insert(QStringLiteral("Kodbit"), EKodbit->text());
    }
    return q;
}
