// The header of the invoice window: its fields and the header record, the account and its
// terms, the pickers, the due date, the currencies and the document number.

#include "accounts/cari_bilgi.h"
#include "invoicing/fatura_belge_no.h"
#include "invoicing/fatura_tipleri.h"
#include "invoicing/windows/tffatonektan.h"
#include "invoicing/windows/tffaturanew.h"
#include "invoicing/windows/tffaturanew_parcalar.h"
#include "platform/db/connection.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/ui/cari_secici.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"
#include "staff/windows/personel_secici.h"

#include <QComboBox>
#include <QLabel>
#include <QTime>
#include <QToolButton>
#include <cmath>

using ormo::db::Query;

namespace {

// Captions used where the settings name no price. The order is fixed: the position in ESatfiy is
// the number that FiyatSecimi and the account's Alfiyat or Satfiyat select by, with purchase
// prices at 0 to 2 and sales prices at 3 to 5.
const std::array<QString, 6> kFiyatAdlari = {
    QStringLiteral("Alış Fiyatı-1"),  QStringLiteral("Alış Fiyatı-2"),
    QStringLiteral("Alış Fiyatı-3"),  QStringLiteral("Satış Fiyatı-1"),
    QStringLiteral("Satış Fiyatı-2"), QStringLiteral("Satış Fiyatı-3")};

// Pointers into t, so that loops can write Fsoniskor1 to Fsoniskor5 by the same index as the edits
// Fiskor[0] to Fiskor[4]. They are valid only as long as t lives.
std::array<double*, 5> sonIskontoOranlari(FaturaToplamlari& t) {
    return {&t.Fsoniskor1, &t.Fsoniskor2, &t.Fsoniskor3, &t.Fsoniskor4, &t.Fsoniskor5};
}

} // namespace

void TFFaturanew::FaturaTipleriniAc() {
    if (!d->K_Fattip) {
        // Created on the first call only; later calls reopen the same query. The leading :: below
        // is needed because this method hides the free function of the same name.
        d->K_Fattip = std::make_unique<Query>(hooks().database());
        // It stays open, positioned on the chosen type, for as long as the window lives.
        d->K_Fattip->setReadWhole(true);
    }
    ::FaturaTipleriniAc(*d->K_Fattip);
}

bool TFFaturanew::FaturaTipiSec(int Tip) {
    if (!d->K_Fattip || !d->K_Fattip->isOpen())
        FaturaTipleriniAc();
    Query& k = *d->K_Fattip;
    // The break leaves the query standing on the found row, from which FaturaTipYukle then reads.
    for (k.first(); !k.eof(); k.next())
        if (k.asInt(QStringLiteral("Fattip")) == Tip)
            break;
    // An unknown type returns before TipKodu, the caption or Fatura are touched, so the window
    // keeps its former type.
    if (k.eof())
        return false;
    const FaturaTipi tip = FaturaTipYukle(k, Fatura);
    TipKodu = tip.TipKodu;
    d->Tipprompt = tip.Tipprompt;
    d->FiyatSecimi = tip.FiyatSecimi;
    d->LFistipi->setText(tip.Tipprompt);
    return true;
}

// Writes the text only. LSirano, the key that is saved, is not set until FaturaCariBilgiYukle has
// looked the account up.
void TFFaturanew::CariKoduYaz(const QString& Carikod) {
    d->Ecarikod->setText(Carikod.left(d->Ecarikod->maxLength()));
}

void TFFaturanew::FaturaCariBilgiYukle(int Tur) {
    // An opener looks the account up before showing; the showing repeats it on its fields.
    if (!isVisible())
        d->CariOnceYuklendi = true;
    // Looks up with the discount rates included. FaturaFormuDoldur repeats this by code for
    // KayitTipi 1 and 8 when CariOnceYuklendi is set, then clears the flag.
    cariBilgiYukle(Tur, true);
}

QString TFFaturanew::BelgeNoOneki() const {
    return d->LBelnoonek->text();
}

// Has to run before FaturaFormuDoldur, which selects entries by key in these lists and checks the
// price index against the number of entries in ESatfiy.
void TFFaturanew::FaturaTanimlariniAc() {
    TDm& dm = *Dm;
    tablodanDoldur(d->EDepokod, dm.K_Depolar, QStringLiteral("Depolar"), QStringLiteral("Sirano"),
                   QStringLiteral("Depoadi"));
    tablodanDoldur(d->Eiskodu, dm.K_istakip, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                   QStringLiteral("Aciklama"));
    for (QComboBox* k : {d->EDovcins, d->EDovcins2, d->EPardovtip})
        tablodanDoldur(k, dm.K_Dovizler, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                       QStringLiteral("Dovkod"));
    d->ESatfiy->clear();
    // The choice is made for each position: with four names in the settings, positions 0 to 3 show
    // them and 4 and 5 take the built-in captions.
    for (int i = 0; i < 6; ++i) {
        const QString ad = i < Ayarlar.FiyatAdlari.size() && !Ayarlar.FiyatAdlari[i].isEmpty()
                               ? Ayarlar.FiyatAdlari[i]
                               : kFiyatAdlari[i];
        d->ESatfiy->addItem(ad);
    }
    // Position 3 is the first sales price. The invoice type, and after it the account, may choose
    // another.
    d->ESatfiy->setCurrentIndex(3);
}

void TFFaturanew::FaturaFormuDoldur() {
    const FaturaBilgi& f = Fatura;
    ormo::db::Connection& c = hooks().database();
    d->Baslik.show(f);
    // The day count is not read from the record but derived from the two dates: 1 March to 31
    // March gives 30. If either date is invalid the field stays empty, which lets cariBilgiYukle
    // put in the account's own term.
    d->EVadegun->clear();
    if (d->EVade->date().isValid() && d->ETarih->date().isValid())
        d->EVadegun->setText(QString::number(d->ETarih->date().daysTo(d->EVade->date())));
    CariBilgisi cari;
    CariBilgiAl(c, f.Crsirano, cari, {15, 50, 30, 50});
    d->Ecarikod->setText(cari.Carikod);
    d->ECariunvan->setText(cari.Unvan);
    d->LSirano->setText(QString::number(f.Crsirano));
    // The type's price is a starting value; the account lookup further down may replace it. An
    // index outside the list leaves the selection as it is.
    if (d->FiyatSecimi >= 0 && d->FiyatSecimi < d->ESatfiy->count())
        d->ESatfiy->setCurrentIndex(d->FiyatSecimi);
    anahtarSec(d->EDepokod, f.Fdepo);
    d->Psirano->setText(QString::number(f.Fsatan));
    d->Epersonel->clear();
    if (f.Fsatan != 0 && c.tableExists(QStringLiteral("Personel")))
        d->Epersonel->setText(
            c.scalar(QStringLiteral("SELECT Perkod FROM Personel WHERE Persirano = :P"),
                     {{QStringLiteral("P"), f.Fsatan}})
                .toString());
    anahtarSec(d->Eiskodu, f.Fiskodu);
    d->EVersongid->setValue(f.Versongid);
    d->ETevkifator->setValue(f.Ftevkifor);
    d->ETevkifpayda->setValue(f.Fktevfpayda);
    CariBilgisi teslim;
    CariBilgiAl(c, f.Ftescari, teslim, {15, 50, 30, 50});
    d->Etescari->setText(teslim.Carikod);
    d->ETesunvan->setText(teslim.Unvan);
    d->Ltescrsira->setText(QString::number(f.Ftescari));
    anahtarSec(d->EDovcins, f.Fdovsira);
    anahtarSec(d->EDovcins2, f.Fdovsira2);
    anahtarSec(d->EPardovtip, f.Fatdovtip);
    const std::array<double, 5> oranlar = {f.Fsoniskor1, f.Fsoniskor2, f.Fsoniskor3, f.Fsoniskor4,
                                           f.Fsoniskor5};
    for (int i = 0; i < 5; ++i)
        d->Fiskor[i]->setValue(oranlar[i]);

    // Every KayitTipi other than 2 and 4, copies included, is shown as a new record.
    d->LKayittip->setText(KayitTipi == 2   ? QStringLiteral("Düzeltme")
                          : KayitTipi == 4 ? QStringLiteral("İncele")
                                           : QStringLiteral("Yeni Kayıt"));
    // A stored invoice keeps its own discount rates: the account's are not put into its empty
    // rate edits, where they would show without counting.
    if (KayitTipi != 1 && KayitTipi != 8)
        cariBilgiYukle(1, false);
    else if (d->CariOnceYuklendi)
        cariBilgiYukle(1, true);
    d->CariOnceYuklendi = false;

    // VAT rate slots: the distinct rates of the definitions, highest first.
    FaturaToplamlari& t = d->Toplam;
    // Emptied first so that no total of an earlier filling remains; the rates, withholding values
    // and exchange rates are then copied in again from the fields.
    t = FaturaToplamlari{};
    // Slots without a rate stay 0, and beyond five distinct rates the lowest are left out. Stored
    // rates 1, 10, 20 and 10 give 20, 10, 1, 0, 0.
    std::array<double, 5> dilimler{};
    if (c.tableExists(QStringLiteral("Kdvorans"))) {
        Query q(c, QStringLiteral("SELECT Kdvorani FROM Kdvorans GROUP BY Kdvorani ORDER BY "
                                  "Kdvorani DESC"));
        q.open();
        for (int i = 0; i < 5 && !q.eof(); ++i, q.next())
            dilimler[i] = q.asDouble(QStringLiteral("Kdvorani"));
    }
    // The record and the totals get the same slots, so that slot n means the same VAT rate in
    // both.
    Fatura.Fkdvor1 = t.Fkdvor1 = dilimler[0];
    Fatura.Fkdvor2 = t.Fkdvor2 = dilimler[1];
    Fatura.Fkdvor3 = t.Fkdvor3 = dilimler[2];
    Fatura.Fkdvor4 = t.Fkdvor4 = dilimler[3];
    Fatura.Fkdvor5 = t.Fkdvor5 = dilimler[4];
    const std::array<double*, 5> oranAlanlari = sonIskontoOranlari(t);
    // Read from the edits and not from oranlar above, because the account lookup may have filled
    // empty edits in the meantime.
    for (int i = 0; i < 5; ++i)
        *oranAlanlari[i] = d->Fiskor[i]->value();
    t.Fsonisktop = f.Fsonisktop;
    t.ETevkifator = d->ETevkifator->value();
    t.ETevkifpayda = d->ETevkifpayda->value();
    t.EVersongid = d->EVersongid->value();
    t.EKur = d->EKur->value();
    t.EKur2 = d->EKur2->value();
}

// Called by write() after the checks have passed. The account, staff member and delivery account
// are taken from the hidden-key labels LSirano, Psirano and Ltescrsira, not from the codes and
// titles shown beside them.
void TFFaturanew::FormdanFaturaAl() {
    FaturaBilgi& f = Fatura;
    d->Baslik.take(f);
    // The fallback goes into the record only; the field on the page is not changed.
    if (!d->Eirstar->date().isValid())
        f.Firstar = f.Ftarih;
    f.Crsirano = d->LSirano->text().toInt();
    f.Fdepo = seciliAnahtar(d->EDepokod);
    f.Fsatan = d->Psirano->text().toInt();
    f.Fiskodu = seciliAnahtar(d->Eiskodu);
    f.Ftescari = d->Ltescrsira->text().toInt();
    // With no currency chosen, key and code both keep what the record held, so the two stay a
    // pair. The second currency and Fatdovtip below are written even when they are 0.
    if (seciliAnahtar(d->EDovcins) != 0) {
        f.Fdovsira = seciliAnahtar(d->EDovcins);
        f.Fdovkod = d->EDovcins->currentText().left(5);
    }
    f.Fdovsira2 = seciliAnahtar(d->EDovcins2);
    f.Fatdovtip = seciliAnahtar(d->EPardovtip);
    f.Ftur = TipKodu;
    f.BelgenoOnerildi = belgeNoOnerildi();
    f.Fkdvoran = Yuvarla(2, f.Fkdvoran);
    const QString saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    // A new record gets the opening user, date, time and a fresh Keyvalue. An edit writes only the
    // change stamps, so the opening stamps and the key of the stored invoice survive.
    if (KayitTipi == 1) {
        f.Acan = Kullanici.left(8);
        f.Actarih = QDate::currentDate();
        f.Acsaat = saat;
        f.Keyvalue = KeyvalueUret();
    } else if (KayitTipi == 2) {
        f.Degistiren = Kullanici.left(8);
        f.Degtarih = QDate::currentDate();
        f.Degsaat = saat;
    }
}

// Looks the account up by code (Tur 1) or title. The term, withholding values, staff fields and
// discount rates are filled only where they are empty or 0, so entered values survive; code, title
// and currency come from the card. cariSecimiUygula, by contrast, overwrites the term and staff as
// well.
void TFFaturanew::cariBilgiYukle(int Tur, bool Oranlar) {
    ormo::db::Connection& c = hooks().database();
    Query q(c);
    if (!CariKartiBul(q, Tur == 1 ? CariAnahtari::Carikod : CariAnahtari::Unvan,
                      Tur == 1 ? d->Ecarikod->text() : d->ECariunvan->text(),
                      {.Personel = true, .Doviz = false})) {
        // Key 0 marks the account as not found, and write() hands it to the checks. The other
        // fields and the terms stay as they were.
        d->LSirano->setText(QStringLiteral("0"));
        d->ECariunvan->clear();
        return;
    }
    d->LSirano->setText(QString::number(q.asInt(QStringLiteral("Crsirano"))));
    d->Ecarikod->setText(q.asText(QStringLiteral("Carikod"), 15));
    d->ECariunvan->setText(q.asText(QStringLiteral("Unvan"), 50));
    // An empty term and "0" are treated alike: both take the account's days.
    const QString gun = d->EVadegun->text().trimmed();
    if (gun.isEmpty() || gun == QLatin1String("0"))
        d->EVadegun->setText(QString::number(q.asInt(QStringLiteral("Vadegun"))));
    if (d->ETevkifator->value() == 0)
        d->ETevkifator->setValue(q.asDouble(QStringLiteral("Tevkifator")));
    if (d->ETevkifpayda->value() == 0)
        d->ETevkifpayda->setValue(q.asDouble(QStringLiteral("Tevkifpayda")));

    bool oranDegisti = false;
    if (Oranlar) {
        // A row of the account's group in Cariiskonto wins with all five rates, even if they are
        // all 0. Only without such a row are the three rates on the account card used.
        std::array<double, 5> oranlar{};
        int adet = 0;
        const int grup = q.asInt(QStringLiteral("Carigrup"));
        if (grup != 0 && c.tableExists(QStringLiteral("Cariiskonto"))) {
            Query g(c, QStringLiteral("SELECT Cariiskonto.* FROM Cariiskonto WHERE Carigrup = "
                                      ":Carigrup"));
            g.bind(QStringLiteral("Carigrup"), grup);
            g.open();
            if (!g.eof()) {
                for (int i = 0; i < 5; ++i)
                    oranlar[i] = g.asDouble(QStringLiteral("Iskonto") + QString::number(i + 1));
                adet = 5;
            }
        }
        if (adet == 0) {
            oranlar = {q.asDouble(QStringLiteral("Iskorani")),
                       q.asDouble(QStringLiteral("Iskorani2")),
                       q.asDouble(QStringLiteral("Iskorani3")), 0, 0};
            adet = 3;
        }
        // Only edits at 0 are filled: edits 5, 0, 0 with account rates 10, 3, 0 become 5, 3, 0.
        for (int i = 0; i < adet; ++i)
            if (d->Fiskor[i]->value() == 0 && oranlar[i] != 0) {
                d->Fiskor[i]->setValue(oranlar[i]);
                oranDegisti = true;
            }
    }
    // The card's value is a position in the price list. Types 1 and 3 read Alfiyat, all others
    // Satfiyat, and a position outside the list keeps the current selection.
    const int fiyat = q.asInt(TipKodu == 1 || TipKodu == 3 ? QStringLiteral("Alfiyat")
                                                           : QStringLiteral("Satfiyat"));
    if (fiyat >= 0 && fiyat < d->ESatfiy->count())
        d->ESatfiy->setCurrentIndex(fiyat);
    // Must come after the term has been settled above, since the due date is computed from
    // EVadegun.
    vadeTarihiHesapla();
    d->FireOrani = q.asDouble(QStringLiteral("Stokiskoran"));
    const QString per = d->Psirano->text().trimmed();
    if (per.isEmpty() || per == QLatin1String("0"))
        d->Psirano->setText(QString::number(q.asInt(QStringLiteral("Persirano"))));
    if (d->Epersonel->text().isEmpty())
        d->Epersonel->setText(q.asText(QStringLiteral("Perkod"), 15));
    if (DovizliCalisma)
        anahtarSec(d->EDovcins, q.asInt(QStringLiteral("Dovcins")));
    // Rates the account brings count at once while the user works in the window.
    if (oranDegisti && d->Hazir) {
        const std::array<double*, 5> alanlar = sonIskontoOranlari(d->Toplam);
        for (int i = 0; i < 5; ++i)
            *alanlar[i] = d->Fiskor[i]->value();
        toplamlariHesapla();
    }
}

void TFFaturanew::cariSecimiUygula(int Crsirano) {
    // Searches by key, so codes or titles that occur twice cannot lead to another account. If the
    // card is not found, the fields stay untouched.
    Query q(hooks().database());
    if (!CariKartiBul(q, CariAnahtari::Crsirano, Crsirano, {.Personel = true, .Doviz = false}))
        return;
    // The picked account is taken whole, whatever the fields held.
    d->LSirano->setText(QString::number(Crsirano));
    d->Ecarikod->setText(q.asText(QStringLiteral("Carikod"), 15));
    d->ECariunvan->setText(q.asText(QStringLiteral("Unvan"), 50));
    d->EVadegun->setText(QString::number(q.asInt(QStringLiteral("Vadegun"))));
    d->Fiskor[0]->setValue(q.asDouble(QStringLiteral("Iskorani")));
    d->Psirano->setText(QString::number(q.asInt(QStringLiteral("Persirano"))));
    d->Epersonel->setText(q.asText(QStringLiteral("Perkod"), 15));
    if (DovizliCalisma)
        anahtarSec(d->EDovcins, q.asInt(QStringLiteral("Dovcins")));
    const int fiyat = q.asInt(TipKodu == 1 || TipKodu == 3 ? QStringLiteral("Alfiyat")
                                                           : QStringLiteral("Satfiyat"));
    if (fiyat >= 0 && fiyat < d->ESatfiy->count())
        d->ESatfiy->setCurrentIndex(fiyat);
    d->FireOrani = q.asDouble(QStringLiteral("Stokiskoran"));
    vadeTarihiHesapla();
    if (d->Hazir) {
        // The rate has to be in Toplam before the recalculation. While the window is not ready,
        // only the edit is set.
        d->Toplam.Fsoniskor1 = d->Fiskor[0]->value();
        toplamlariHesapla();
    }
    setChanged(true);
}

void TFFaturanew::cariSec() {
    // The title the picker returns is not used; the card is read again by its key. Cancelling
    // changes nothing.
    int crsirano = 0;
    QString unvan;
    if (CariHesapSec(this, crsirano, unvan))
        cariSecimiUygula(crsirano);
}

void TFFaturanew::teslimYeriSec() {
    int crsirano = 0;
    QString unvan;
    if (!CariHesapSec(this, crsirano, unvan))
        return;
    CariBilgisi cari;
    CariBilgiAl(hooks().database(), crsirano, cari, {15, 50, 30, 50});
    // This key is what FormdanFaturaAl saves as Ftescari; the code and title below are for
    // display.
    d->Ltescrsira->setText(QString::number(crsirano));
    d->Etescari->setText(cari.Carikod);
    d->ETesunvan->setText(cari.Unvan);
    setChanged(true);
}

void TFFaturanew::personelSec() {
    int persirano = 0;
    QString perkod;
    QString ad;
    if (!PersonelSec(this, persirano, perkod, ad))
        return;
    // Psirano is saved as Fsatan, while the code beside it is only shown, so both must be set
    // together.
    d->Psirano->setText(QString::number(persirano));
    d->Epersonel->setText(perkod.left(15));
    setChanged(true);
}

void TFFaturanew::vadeTarihiHesapla() {
    const QDate tarih = d->ETarih->date();
    if (!tarih.isValid())
        return;
    // An empty or non-numeric term counts as 0, making the due date the invoice date. 15 January
    // with 30 days gives 14 February.
    d->EVade->setDate(tarih.addDays(d->EVadegun->text().toInt()));
}

// The reverse of vadeTarihiHesapla. A due date before the invoice date gives a negative term: 15
// March to 10 March is -5.
void TFFaturanew::vadeGunuHesapla() {
    const QDate tarih = d->ETarih->date();
    const QDate vade = d->EVade->date();
    if (tarih.isValid() && vade.isValid())
        d->EVadegun->setText(QString::number(tarih.daysTo(vade)));
}

void TFFaturanew::tarihDegisti() {
    // Text that is not yet a valid date is first completed, because the due date and the exchange
    // rate both depend on it.
    if (!d->ETarih->date().isValid())
        d->ETarih->setText(TarihTamamla(d->ETarih->displayText()));
    vadeTarihiHesapla();
    // Without a currency the rate and its equivalent go to 0. With one, a rate is fetched only
    // when none is there, so a rate already entered survives a change of date.
    if (seciliAnahtar(d->EDovcins) == 0) {
        d->EKur->setValue(0);
        kurDegisti(1);
    } else if (d->EKur->value() == 0) {
        dovizSecildi(1);
    }
}

void TFFaturanew::aciklamaOner() {
    // Proposes a text only for an empty description, so typed text is kept. Number 125 gives "125
    // Nolu Fat.İle", cut to 40 characters.
    const QString no = d->Ebelgeno->text().trimmed();
    if (!d->Eaciklama1->text().isEmpty() || no.isEmpty())
        return;
    d->Eaciklama1->setText(QString(no + QStringLiteral(" Nolu Fat.İle")).left(40));
}

void TFFaturanew::dovizSecildi(int Grup) {
    QComboBox* cins = Grup == 1 ? d->EDovcins : d->EDovcins2;
    ormo::ui::NumberEdit* kur = Grup == 1 ? d->EKur : d->EKur2;
    ormo::db::Connection& c = hooks().database();
    // Stays 0 when no currency is chosen or there is no Dovkur table, and that 0 then replaces
    // whatever rate the field held.
    double deger = 0;
    if (seciliAnahtar(cins) != 0 && c.tableExists(QStringLiteral("Dovkur"))) {
        Query q(c);
        // The rate is asked for the invoice date, so a date must be entered first for a matching
        // rate. Fcalistipi 2 asks for kind 2, every other value for kind 1.
        deger = DovizKuruGetir(q, QString::number(seciliAnahtar(cins)),
                               Fatura.Fcalistipi == 2 ? 2 : 1, d->ETarih->date());
    }
    kur->setValue(deger);
    kurDegisti(Grup);
}

// Carries the rate of one currency group into the totals and works out the equivalent of the
// current Ftutar. Grup 1 is the first currency; any other value is handled as the second.
void TFFaturanew::kurDegisti(int Grup) {
    FaturaToplamlari& t = d->Toplam;
    if (Grup == 1) {
        t.EKur = d->EKur->value();
        t.EDoviz = DovizKarsiligi(t.Ftutar, t.EKur);
        d->EDoviz->setValue(t.EDoviz);
    } else {
        t.EKur2 = d->EKur2->value();
        t.EDoviz2 = DovizKarsiligi(t.Ftutar, t.EKur2);
        d->EDoviz2->setValue(t.EDoviz2);
    }
}

void TFFaturanew::belgeNoOner() {
    ormo::db::Connection& c = hooks().database();
    if (Ayarlar.Fatbelno == 1) {
        const OnekliBelgeNo no = FaturaOnekliNoVer(c, d->Ebelgeno->text(), true);
        // The label changes only when a prefix was taken with this number; otherwise the earlier
        // one stays. write() uses it to advance the prefix counter.
        if (no.OnekAlindi)
            d->LBelnoonek->setText(no.Onek);
        d->Ebelgeno->setText(no.BelgeNo.left(10));
    } else {
        d->Ebelgeno->setText(FaturaBelgeNoVer(c, d->Ebelgeno->text(), TipKodu).left(10));
    }
    // Read back from the field after the cut to 10 characters, so that belgeNoOnerildi compares
    // against exactly what is shown.
    d->OnerilenBelgeno = d->Ebelgeno->text();
    setChanged(true);
}

bool TFFaturanew::belgeNoOnerildi() const {
    // An edited invoice never counts as proposed. Otherwise the texts decide: changing the number
    // ends it, and typing the same number back restores it.
    return KayitTipi != 2 && !d->OnerilenBelgeno.isEmpty() &&
           d->Ebelgeno->text() == d->OnerilenBelgeno;
}

void TFFaturanew::onekListesi() {
    TFFatonektan F(this);
    F.showModal();
}
