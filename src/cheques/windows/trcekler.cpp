/*
 * Builds a cheque report window: its own filter fields beside those of the shared base, the query
 * they lead to, and the extra values the printed layout takes. The filters become SQL conditions
 * in kosullar. The listing in buildQuery and the average in OrtalamaVade both take their
 * conditions from there and their joins from cekKaynagi, so the two cover the same cheques. An
 * endorsee filters by its key, not its text: typing resets the key to 0, and parametersComplete
 * has to resolve it before the conditions are gathered. Visibility counts too, as a hidden bank or
 * currency group adds no condition.
 */
#include "cheques/windows/trcekler.h"

#include "accounts/windows/cari_rapor_penceresi.h"
#include "accounts/windows/cari_secimi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Built on the first call and kept for the program's life, so the reference handed to the base
// constructor stays valid.
const CekSenetRaporTanimi& cekRaporu() {
    static const CekSenetRaporTanimi t =
        CekRaporuTanimi("RCekler", "Çek Raporu", 21, "RCekrapor", "RCekler");
    return t;
}

// Each pair is a result field and its heading. CekDurTip and Cirounvan are aliases given in
// buildQuery's select, so renaming them there means renaming them here.
const std::pair<const char*, const char*> kCekRaporSutunlari[] = {
    {"Carikod", "Cari Kod"},
    {"Unvan", "Ünvan"},
    {"Calvertar", "İşlem Tarihi"},
    {"Cvade", "Vade"},
    {"Ccekno", "Çek No"},
    {"CBanka", "Banka"},
    {"CSube", "Şube"},
    {"CHesapno", "Hesap No"},
    {"Kisaadi", "Tür"},
    {"CBelgeno", "Belge No"},
    {"CekDurTip", "Durumu"},
    {"Ctutar", "Tutar"},
    {"CAsilsahip", "Asıl Sahibi"},
    {"Cirounvan", "Ciro Edilen Cari Hesap"},
};

// The cheques drive: each one's kind and status are looked up by their keys, and its account
// by the join given, so that a page in the order of a cheque's index is read from its first
// cheques.
QString cekKaynagi(const ormo::db::Dialect& d, const QString& hesap) {
    // The join text passed in must bring in Carikart, which the ON clause right after it refers
    // to. Cariciro is Carikart joined a second time under another name, for the endorsee; the left
    // joins keep a cheque that has no endorsee or no bank account. A status is matched by Cdurum
    // and Ctur together, since Cekdurtip holds its statuses per kind.
    return QStringLiteral("FROM Cek ") + hesap +
           QStringLiteral(" ON Cek.Ccrsirano = Carikart.Crsirano ") +
           d.lookedUpJoin(QStringLiteral("Cektip"), QStringLiteral("Cektip_Cektip")) +
           QStringLiteral(" ON Cek.Ctur = Cektip.Cektip LEFT JOIN Carikart Cariciro ON "
                          "Cek.Ccirocari = Cariciro.Crsirano ") +
           d.lookedUpJoin(QStringLiteral("Cekdurtip"),
                          QStringLiteral("Cekdurtip_CektipCekdurtip")) +
           QStringLiteral(" ON Cek.Cdurum = Cekdurtip.Cekdurtip AND Cek.Ctur = Cekdurtip.Cektip "
                          "LEFT JOIN Bankalar ON Cek.Ctahhesap = Bankalar.Sirano");
}

} // namespace

TRCekler::TRCekler(QWidget* parent) : CekSenetRaporu(cekRaporu(), parent) {
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    GBanka = new QGroupBox(QStringLiteral(" Banka Hesabı "), sayfa);
    GBanka->setObjectName(QStringLiteral("GBanka"));
    EBanka = ormo::ui::comboField(GBanka, QStringLiteral("EBanka"));
    (new QHBoxLayout(GBanka))->addWidget(EBanka);
    form->addRow(GBanka);
    ECirocari = ormo::ui::textField(sayfa, QStringLiteral("ECirocari"), 20);
    BCirocari = ormo::ui::toolButton(sayfa, QStringLiteral("BCirocari"), QStringLiteral("..."));
    LCirocariunv = ormo::ui::named(new QLabel(sayfa), QStringLiteral("LCirocariunv"));
    form->addRow(QStringLiteral(" Ciro Edilen Cari "),
                 ormo::ui::sideBySide({ECirocari, BCirocari, LCirocariunv}, sayfa));
    GDoviz = new QGroupBox(QStringLiteral(" Döviz "), sayfa);
    GDoviz->setObjectName(QStringLiteral("GDoviz"));
    CDovizli = ormo::ui::checkField(GDoviz, QStringLiteral("CDovizli"),
                                    QStringLiteral("Sadece Dövizli Çekleri Göster"));
    (new QHBoxLayout(GDoviz))->addWidget(CDovizli);
    form->addRow(GDoviz);
    // The members are taken as references to pointers, so each call creates two fields and stores
    // them in the members named, lower bound first.
    const auto aralik = [&](QLineEdit*& a, QLineEdit*& b, const char* ad1, const char* ad2,
                            const QString& baslik) {
        a = ormo::ui::textField(sayfa, QLatin1String(ad1), 20);
        b = ormo::ui::textField(sayfa, QLatin1String(ad2), 20);
        form->addRow(baslik, ormo::ui::sideBySide({a, b}, sayfa));
    };
    aralik(EBelgebas, EBelgebit, "EBelgebas", "EBelgebit", QStringLiteral(" Belge No "));
    aralik(ECekbas, ECekbit, "ECekbas", "ECekbit", QStringLiteral(" Çek No "));
    EAsilsahip = ormo::ui::textField(sayfa, QStringLiteral("EAsilsahip"), 40);
    form->addRow(QStringLiteral(" Asıl Sahibi "), EAsilsahip);
    setOrderings({{QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
                  {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
                  {QStringLiteral("İşlem Tarihi"), QStringLiteral("ORDER BY Cek.CAlvertar")},
                  {QStringLiteral("Vade"), QStringLiteral("ORDER BY Cek.CVade")},
                  {QStringLiteral("Sıra No"), QStringLiteral("ORDER BY Cek.Csirano")}});
    gridColumns(kCekRaporSutunlari);
    finishFilters();
    // A side ticked or unticked shows or hides its status choice, back on "Tümü".
    for (auto [yan, kutu] : {std::pair{HAlinanlar, RAlDurum}, std::pair{HVerilenler, RVerDurum}})
        connect(yan, &QCheckBox::toggled, this, [this, kutu = kutu](bool acik) {
            // When the box already stands at 0, this emits no currentIndexChanged, so the bank
            // group is refreshed by the explicit call below and not left to that signal.
            kutu->setCurrentIndex(0);
            kutu->setVisible(acik);
            bankaGorunurlugu();
        });
    connect(RAlDurum, &QComboBox::currentIndexChanged, this, [this] { bankaGorunurlugu(); });
    connect(BCirocari, &QToolButton::clicked, this, [this] { ciroSec(); });
    // textEdited follows the user's typing and not setText, so a code written by ciroSec keeps the
    // key stored with it. A typed change drops the old key and name, or the report would go on
    // filtering by the earlier account.
    connect(ECirocari, &QLineEdit::textEdited, this, [this] {
        cirocari_ = 0;
        LCirocariunv->clear();
    });
    resize(980, 720);
}

void TRCekler::firstShown() {
    ormo::db::Query q(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT Sirano, Bankakod FROM Bankalar ORDER BY Bankakod"));
    q.open();
    anahtarKutusuDoldur(EBanka, q, QStringLiteral("Sirano"), QStringLiteral("Bankakod"));
    // With DovizliCalisma false the group is hidden, and kosullar then ignores the check box in
    // it.
    GDoviz->setVisible(DovizliCalisma);
    bankaGorunurlugu();
    CekSenetRaporu::firstShown();
}

// Shown only for the bank's collection and the collection into the bank.
void TRCekler::bankaGorunurlugu() {
    // Indexes count from 0, so 4 and 5 are the fifth and sixth choices. Hiding the group also
    // takes the bank out of the conditions and out of the layout's TakasBanka.
    const int i = RAlDurum->currentIndex();
    GBanka->setVisible(HAlinanlar->isChecked() && (i == 4 || i == 5));
}

void TRCekler::ciroSec() {
    CariSecimIstegi istek;
    istek.SiralamaTuru = 1;
    // The search starts from what is already typed. A cancelled choice returns before anything is
    // written, so text, name and key stay as they were.
    istek.Aranan = ECirocari->text();
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariSecKodlu(this, istek);
    if (!s.Secildi)
        return;
    ECirocari->setText(s.Carikod);
    LCirocariunv->setText(s.Unvan);
    cirocari_ = s.Crsirano;
}

void TRCekler::pickFor(QWidget* field) {
    if (field == ECirocari)
        ciroSec();
    else
        CekSenetRaporu::pickFor(field);
}

void TRCekler::clearFilters() {
    CekSenetRaporu::clearFilters();
    // Clearing by code emits no textEdited, so the name and the key are reset here by hand.
    ECirocari->clear();
    LCirocariunv->clear();
    cirocari_ = 0;
    CDovizli->setChecked(false);
}

// A typed endorsee is looked up by its code; an unknown one is refused.
bool TRCekler::parametersComplete() {
    // A key other than 0 was stored by the picker or by an earlier pass through here, so only a
    // typed code not yet resolved costs a lookup.
    if (ECirocari->text().isEmpty() || cirocari_ != 0)
        return true;
    ormo::db::Query q(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT Crsirano, Unvan FROM Carikart WHERE Carikod = :Kod"));
    q.bind(QStringLiteral("Kod"), ECirocari->text());
    q.open();
    if (q.eof()) {
        ormo::ui::shellHooks().warn(QStringLiteral("Tanımsız Cari Hesap !.."), 10001);
        return false;
    }
    cirocari_ = q.asInt(QStringLiteral("Crsirano"));
    LCirocariunv->setText(q.asText(QStringLiteral("Unvan")));
    return true;
}

// Appends to both arguments without clearing them: a condition holding :name goes into k, its
// value under the same name without the colon into p. The names must differ from each other and
// from those the base's two calls add, or one value would overwrite another in the map.
void TRCekler::kosullar(QStringList& k, QVariantMap& p) const {
    const auto esit = [&](const QString& alan, const QString& ad, const QVariant& deger) {
        k << alan + QStringLiteral(" = :") + ad;
        p.insert(ad, deger);
    };
    // The two ends are independent. With 100 in ECekbas and ECekbit empty, the one condition added
    // is Cek.Ccekno >= :Ceknobas, with the text "100" as its value, and the range stays open
    // above.
    const auto aralik = [&](const QString& alan, const QString& ad, const QLineEdit* bas,
                            const QLineEdit* bit) {
        if (!bas->text().isEmpty()) {
            k << alan + QStringLiteral(" >= :") + ad + QStringLiteral("bas");
            p.insert(ad + QStringLiteral("bas"), bas->text());
        }
        if (!bit->text().isEmpty()) {
            k << alan + QStringLiteral(" <= :") + ad + QStringLiteral("bit");
            p.insert(ad + QStringLiteral("bit"), bit->text());
        }
    };
    cariKosullari(k, p);
    belgeKosullari(k, p);
    if (!EAsilsahip->text().isEmpty())
        esit(QStringLiteral("Cek.Casilsahip"), QStringLiteral("Asilsahip"), EAsilsahip->text());
    aralik(QStringLiteral("Cek.Cbelgeno"), QStringLiteral("Belge"), EBelgebas, EBelgebit);
    aralik(QStringLiteral("Cek.Ccekno"), QStringLiteral("Cekno"), ECekbas, ECekbit);
    // isHidden tells whether the group itself was hidden; isVisible would also be false while its
    // page or window is not on show, and the filter would be lost.
    if (!GDoviz->isHidden() && CDovizli->isChecked())
        k << QStringLiteral("Cek.Cdovsira <> 0");
    // A bank still selected in a hidden group does not filter, nor does a selection whose key is
    // 0.
    if (!GBanka->isHidden() && anahtarKutusuSecili(EBanka) != 0)
        esit(QStringLiteral("Cek.Ctahhesap"), QStringLiteral("Banka"), anahtarKutusuSecili(EBanka));
    // The text decides whether to filter, but the key is what is compared, so an unresolved code
    // would look for endorsee 0.
    if (!ECirocari->text().isEmpty())
        esit(QStringLiteral("Cek.Ccirocari"), QStringLiteral("Cirocari"), cirocari_);
}

ormo::reporting::ReportWindow::QueryParts TRCekler::buildQuery() {
    QueryParts q;
    q.select =
        QStringLiteral(
            "SELECT Cek.*, Cektip.*, Cekdurtip.Tipprompt AS CekDurTip, Carikart.*, %1 AS Ayno, "
            "Cariciro.Carikod AS Cirokod, Cariciro.Unvan AS Cirounvan, Bankalar.Bankakod AS "
            "TeminatTahsilBankod, Bankalar.Hesapno AS TeminatTahsilHesap, Bankalar.Bankaadi AS "
            "TeminatTahsilBanka")
            .arg(Dm->DBK_Ormodb.dialect().monthOfDate(QStringLiteral("Cek.Cvade")));
    // The same source as in OrtalamaVade: a join changed for one changes for both, and the shared
    // conditions can name its tables in either.
    q.from = cekKaynagi(Dm->DBK_Ormodb.dialect(), hesapBaglantisi());
    kosullar(q.conditions, q.parameters);
    q.key = QStringLiteral("Csirano");
    ilkSayfaIcin(q);
    return q;
}

// Averages the days from today, not the dates themselves. Cheques of 100 due in 10 days and 300
// due in 30 give S = 400 and W = 1000 + 9000, so W / S = 25 and the result is the date 25 days
// from now. Overdue cheques count with negative days and pull it back.
QVariant TRCekler::OrtalamaVade() {
    QStringList k;
    QVariantMap p;
    kosullar(k, p);
    const double bugun = ormo::db::toSerial(QDate::currentDate());
    ormo::db::Query q(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT SUM(Cek.Ctutar) AS S, SUM(Cek.Ctutar * (Cek.Cvade - "
                                     ":Bugun)) AS W ") +
                          cekKaynagi(Dm->DBK_Ormodb.dialect(), hesapBaglantisi()) +
                          (k.isEmpty()
                               ? QString()
                               : QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND "))));
    q.bind(QStringLiteral("Bugun"), bugun);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    const double s = q.eof() ? 0 : q.asDouble(QStringLiteral("S"));
    const double w = q.eof() ? 0 : q.asDouble(QStringLiteral("W"));
    q.close();
    // Guards the division below; the caller gets an empty text instead of a date.
    if (s == 0)
        return QString();
    return ormo::db::dateTimeFromSerial(w / s + bugun);
}

// OrtalamaVade runs its own query here, on the filters as they stand at this moment and not on the
// rows already listed.
void TRCekler::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("TakasBanka"),
                      !GBanka->isHidden() ? EBanka->currentText() : QString());
    Rapor.setVariable(QStringLiteral("Cirocari"), ECirocari->text());
    Rapor.setVariable(QStringLiteral("Cirocariunv"), LCirocariunv->text());
    Rapor.setVariable(QStringLiteral("OrtalamaVade"), OrtalamaVade());
}
