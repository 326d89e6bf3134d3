// The cash movement window's steps by movement type: each calls the dialog and the service of
// the area that owns the type. A dialog is shown before any save starts; every save and
// delete is one transaction of its service.
#include "accounts/posting_service.h"
#include "accounts/windows/tfcariharnew.h"
#include "cashbank/genel_gelir.h"
#include "cashbank/genel_gider.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "cashbank/kasa/kasa_fisi.h"
#include "cashbank/kasa/kasa_hareket_sil.h"
#include "cashbank/windows/tfbanharnew.h"
#include "cashbank/windows/tfgengelnew.h"
#include "cashbank/windows/tfgengidnew.h"
#include "cashbank/windows/tfkasaacilis.h"
#include "cashbank/windows/tfkasahar.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "staff/personel_hareket.h"
#include "staff/windows/tfperharnew.h"

#include <QLabel>

namespace {

// Puts the "not found" text before the question whether to cut the link and delete the cash
// movement. Used where the owner's record (bank, expense, staff) is missing.
QString baglantiSorusu(const QString& Bulunamadi) {
    return Bulunamadi + QStringLiteral(" Bağlantıyı Koparıp Kasa Hareketini Silmek İstediğinize "
                                       "Emin misiniz ?..");
}

// The same question worded for contract, expense payment and shift movements, whose own link is
// missing.
QString hareketSorusu(const QString& Bulunamadi) {
    return Bulunamadi +
           QStringLiteral(" Bağlantıyı Koparıp Hareketi Silmek İstediğinize Emin misiniz ?..");
}

} // namespace

// Returns the table row that lists Tur, or null: 21 gives the staff row, 99 gives null. The row is
// static, so the pointer stays valid; callers must test both the pointer and the step they want.
const TFKasahar::Dagitim* TFKasahar::dagitim(int Tur) {
    using K = TFKasahar;
    // The steps stand in the order Yeni, Duzelt, Kopya, Sil; all four have the same type, so a
    // swapped pair still compiles. The first match wins, so a number belongs in one row only.
    // Turler does not own its numbers: they live as long as the table because the lists are
    // written in its static initializer.
    static const Dagitim kTablo[] = {
        {{1, 2}, &K::cariYeni, &K::cariDuzelt, &K::cariKopya, &K::cariSil},
        {{3, 4}, &K::bankaYeni, &K::bankaDuzelt, nullptr, &K::bankaSil},
        {{5}, &K::giderYeni, &K::giderDuzelt, &K::giderKopya, &K::giderSil},
        {{6}, &K::gelirYeni, &K::gelirDuzelt, nullptr, &K::gelirSil},
        {{20, 21}, &K::personelYeni, &K::personelDuzelt, &K::personelKopya, &K::personelSil},
        {{35}, nullptr, &K::sozlesmeDuzelt, nullptr, &K::sozlesmeSil},
        {{37, 38}, nullptr, nullptr, nullptr, &K::giderOdemeSil},
        {{40}, nullptr, nullptr, nullptr, &K::vardiyaSil},
        {{45}, nullptr, &K::kartDuzelt, nullptr, &K::kartSil},
        {{84, 85, 86, 87, 88, 90, 91, 98}, &K::fisYeni, &K::fisDuzelt, nullptr, &K::onayliSil},
        {{89}, nullptr, &K::virmanGirisDuzelt, nullptr, &K::virmanGirisSil},
        {{92, 93}, nullptr, nullptr, nullptr, &K::devirSil},
    };
    for (const Dagitim& d : kTablo)
        for (int t : d.Turler)
            if (t == Tur)
                return &d;
    return nullptr;
}

// Returns nothing, so a step can refuse with "return uyar(...)". degisti_ stays false and the
// handler treats the step as one without change.
void TFKasahar::uyar(const QString& Mesaj) {
    hooks().warn(Mesaj, 10001);
    grid()->setFocus();
}

// Only the answer 1 is a yes; no and cancel both leave things as they are.
bool TFKasahar::sor(const QString& Mesaj) {
    return EvetHayirIptalSor(Mesaj, 10001) == 1;
}

// SahibiSil deletes the owner's record and is handed to the service instead of being called here,
// so that it belongs to the same delete as the cash row. Empty, the default, means the cash row
// goes alone. degisti_ is set last, so a delete that throws does not count as done.
void TFKasahar::kasaSil(const std::function<void()>& SahibiSil) {
    KasaHareketiSil(hooks().database(), Kayit, SahibiSil);
    degisti_ = true;
}

// The delete step of the box's own slips, and the way out for movements whose counterpart is gone.
void TFKasahar::onayliSil() {
    if (hooks().confirmDelete())
        kasaSil();
}

// Current-account collections and payments: the account movement with its cash row and its
// closing row, as the account list saves a hand-entered movement.
void TFKasahar::cariYeni() {
    cariYaz(false);
}

void TFKasahar::cariKopya() {
    cariYaz(true);
}

// Enters a new account movement or a copy. Kayit is the cash movement of the list, F.Kayit the
// account movement, reached through Kayit.Hareketno.
void TFKasahar::cariYaz(bool Kopya) {
    ormo::db::Connection& c = hooks().database();
    TFCariharnew F(this);
    CariharTemizle(F.Kayit);
    // Partnertip was set by BYeniClick for the picked type and says nothing about a copied row, so
    // a copy takes the type of the movement it reads.
    int tip = Partnertip;
    if (Kopya) {
        CariHareketGetir(c, Kayit.Hareketno, F.Kayit);
        if (F.Kayit.Bulundu == -1)
            return uyar(QStringLiteral("Cari Harekete Ait Bilgiler Bulunamadı !.."));
        tip = F.Kayit.Tur;
        // The record just read still carries values that tie it to its source. They are cleared
        // before the dialog opens, because the save below enters it as a separate movement.
        F.Kayit.Degis = 0;
        F.Kayit.Muhasebe.clear();
        F.Kayit.Khesmuhsno = 0;
        F.Kayit.Kasaharno = 0; // the copy gets a cash row of its own
        F.Kayit.Keyvalue.clear();
        F.Kayit.Okunan.Crsirano = 0;
        F.Kayit.Okunan.Miktar = 0;
        F.Kayit.Aciklama.clear(); // a copy is described anew
    }
    // Set after the reading, so a copy also goes to the box on show.
    F.Kayit.Kasasira = Kasasira;
    // False ends the step before the dialog is shown.
    if (!F.CariharTipYukle(tip))
        return;
    F.Islem = 1;
    if (F.exec() != 1)
        return;
    // The 1 repeats F.Islem: a new entry. The dialog is a local object, so its label can still be
    // read after exec().
    CariHareketKapatmasiylaKaydet(c, F.Kayit, 1, F.LFistipi->text());
    // Read after the save, when the record holds the number of its cash row; BYeniClick moves the
    // list there.
    git_ = F.Kayit.Kasaharno;
    degisti_ = true;
}

void TFKasahar::cariDuzelt() {
    // Tested first, so a refused movement costs neither a read nor a dialog.
    if (Kayit.Degis == 2)
        return uyar(QStringLiteral("Bu hareketi buradan düzeltemezsinz !.."));
    ormo::db::Connection& c = hooks().database();
    TFCariharnew F(this);
    CariHareketGetir(c, Kayit.Hareketno, F.Kayit);
    if (F.Kayit.Bulundu == -1)
        return uyar(QStringLiteral("Cari Harekete Ait Bilgiler Bulunamadı !.."));
    if (!F.CariharTipYukle(F.Kayit.Tur))
        return;
    F.Islem = 2;
    if (F.exec() != 1)
        return;
    CariHareketKapatmasiylaKaydet(c, F.Kayit, 2, F.LFistipi->text());
    // git_ is left alone: BDuzeltClick has already set it to the row being edited.
    degisti_ = true;
}

// Four outcomes: Degis 2 is refused, with a message of its own if the account movement has Degis
// 3; a missing account movement leaves only the cash row to delete, after a warning; otherwise
// both go together.
void TFKasahar::cariSil() {
    ormo::db::Connection& c = hooks().database();
    CariHareket h;
    CariharTemizle(h);
    // Read before the test of Degis, because the choice of the refusal text needs it.
    CariHareketGetir(c, Kayit.Hareketno, h);
    if (Kayit.Degis == 2) {
        if (h.Bulundu != -1 && h.Degis == 3)
            return uyar(QStringLiteral("Bu hareket fatura kapatılınca otomatik oluşmuştur. "
                                       "Silmek için fatura kapamayı geri alın."));
        return uyar(QStringLiteral(
            "Bu hareketi buradan silemezsiniz !.. Girdiğiniz yerden silebilirsiniz."));
    }
    if (h.Bulundu == -1) {
        hooks().warn(QStringLiteral("Dikkat Cari Harekete Ait Bilgiler Bulunamadı !.."), 10001);
        return onayliSil();
    }
    if (!hooks().confirmDelete())
        return;
    const int kod = Kayit.Hareketno;
    // The lambda refers to the locals kod and h, so it must not be kept beyond this call.
    kasaSil([&] { CariHareketKapatmasiylaSil(c, kod, h); });
}

// Bank deposits and withdrawals.
void TFKasahar::bankaYeni() {
    TFBanharnew F(this);
    BankaharTemizle(F.Kayit);
    F.Kayit.Kasakod = Kasakod;
    F.Kayit.Kasasira = Kasasira;
    F.Kayit.Hartip = Partnertip;
    F.Kayit.Tur = Partnertip;
    // For the bank the mode travels in the record, 1 for a new entry and 2 for a change, and not
    // as an argument of the save.
    F.Kayit.Kayitmodu = 1;
    if (F.exec() != 1)
        return;
    BankaHareketServisi(hooks().database()).BankaHareketKaydet(F.Kayit);
    git_ = F.Kayit.Kasaharno;
    degisti_ = true;
}

void TFKasahar::bankaDuzelt() {
    BankaHareketServisi s(hooks().database());
    TFBanharnew F(this);
    s.BankaHareketGetir(Kayit.Hareketno, F.Kayit);
    // The bank record marks a missing movement with 255, where the other areas use -1.
    if (F.Kayit.Bulundu == 255)
        return uyar(BankaHareketiBulunamadiMesaji());
    // The dialog's Hartip is refilled from the stored Tur; bankaYeni sets both to the same value.
    F.Kayit.Hartip = F.Kayit.Tur;
    F.Kayit.Kayitmodu = 2;
    if (F.exec() != 1)
        return;
    s.BankaHareketKaydet(F.Kayit);
    degisti_ = true;
}

void TFKasahar::bankaSil() {
    BankaHareketServisi s(hooks().database());
    BankaHareket b;
    s.BankaHareketGetir(Kayit.Hareketno, b);
    if (b.Bulundu == 255) {
        // The question about the broken link replaces the usual delete confirmation: one yes
        // deletes the cash row alone.
        if (sor(baglantiSorusu(QStringLiteral("Banka Hareketi Bulunamadı !.."))))
            kasaSil();
        return;
    }
    // A deposit entered in the bank window has a closing row: it goes with the movement.
    if (hooks().confirmDelete())
        kasaSil([&] {
            s.BankaHareketSil(b);
            s.BankaHesapKapatSil(b.Sirano);
        });
}

// General expenses.
void TFKasahar::giderYeni() {
    giderYaz(false);
}

void TFKasahar::giderKopya() {
    giderYaz(true);
}

// The dialog tells a new expense (Mod 1) from a copy (Mod 4), but the save gets 1 for both, since
// each enters a new record.
void TFKasahar::giderYaz(bool Kopya) {
    GenelGiderServisi s(hooks().database());
    TFGengidnew F(this);
    GenelgidTemizle(F.Kayit);
    F.Mod = 1;
    if (Kopya) {
        s.GenelGiderGetir(Kayit.Hareketno, F.Kayit);
        if (F.Kayit.Bulundu == -1)
            return uyar(QStringLiteral("Gidere Ait Bilgiler Bulunamadı !.."));
        F.Mod = 4;
    }
    // Follows the reading, so the values of a copied expense are overwritten and the copy falls
    // into this box.
    F.Kayit.Kasasira = Kasasira;
    F.Kayit.Fistip = 1;
    if (F.exec() != 1)
        return;
    s.GenelGiderKaydet(F.Kayit, 1);
    git_ = F.Kayit.Kasaharno;
    degisti_ = true;
}

void TFKasahar::giderDuzelt() {
    GenelGiderServisi s(hooks().database());
    TFGengidnew F(this);
    s.GenelGiderGetir(Kayit.Hareketno, F.Kayit);
    if (F.Kayit.Bulundu == -1)
        return uyar(QStringLiteral("Gidere Ait Bilgiler Bulunamadı !.."));
    // Mode 2 goes both to the dialog and to the save: the expense read above is changed, not
    // entered again.
    F.Mod = 2;
    if (F.exec() != 1)
        return;
    s.GenelGiderKaydet(F.Kayit, 2);
    degisti_ = true;
}

void TFKasahar::giderSil() {
    GenelGiderServisi s(hooks().database());
    GenelGider g;
    s.GenelGiderGetir(Kayit.Hareketno, g);
    if (g.Bulundu == -1) {
        if (sor(baglantiSorusu(QStringLiteral("Gider Hareketi Bulunamadı !.."))))
            kasaSil();
        return;
    }
    // The expense is deleted by the number read above, within the delete of its cash row.
    if (hooks().confirmDelete())
        kasaSil([&] { s.GenelGiderSil(g.Sirano); });
}

// General incomes: the income service keeps the income's cash movement in step.
void TFKasahar::gelirYeni() {
    TFGengelnew F(this);
    GelirTemizle(F.Kayit);
    F.Kayit.Kasasira = Kasasira;
    F.Mod = 1;
    if (F.exec() != 1)
        return;
    // The dialog has closed with 1 before the service is created, so a cancelled entry leaves
    // nothing behind.
    GenelGelirServisi(hooks().database()).GenelGelirKaydet(F.Kayit, 1);
    git_ = F.Kayit.Kasaharno;
    degisti_ = true;
}

void TFKasahar::gelirDuzelt() {
    GenelGelirServisi s(hooks().database());
    TFGengelnew F(this);
    s.GenelGelirGetir(Kayit.Hareketno, F.Kayit);
    if (F.Kayit.Bulundu == -1)
        return uyar(QStringLiteral("Gelire Ait Bilgiler Bulunamadı !.."));
    F.Mod = 2;
    if (F.exec() != 1)
        return;
    s.GenelGelirKaydet(F.Kayit, 2);
    degisti_ = true;
}

void TFKasahar::gelirSil() {
    GenelGelirServisi s(hooks().database());
    GenelGelir g;
    s.GenelGelirGetir(Kayit.Hareketno, g);
    // Unlike expenses and bank movements, a cash row whose income is missing is not offered for
    // deletion.
    if (g.Bulundu == -1)
        return uyar(QStringLiteral("Bu Gelir İşlemine Ait Bilgiler Bulunamadı !.."));
    if (hooks().confirmDelete())
        kasaSil([&] { s.GenelGelirSil(g.Sirano); });
}

// Staff payments and receipts: the staff movement with its cash row, as the staff area saves
// it.
void TFKasahar::personelYeni() {
    personelYaz(false);
}

void TFKasahar::personelKopya() {
    personelYaz(true);
}

// Enters a new staff movement or a copy. PerharTemizle comes first, so a new entry starts from an
// empty record with only the picked type.
void TFKasahar::personelYaz(bool Kopya) {
    PersonelHareketServisi s(hooks().database());
    TFPerharnew F(this);
    PerharTemizle(F.Kayit);
    F.Kayit.Perhartip = Partnertip;
    if (Kopya) {
        s.PersonelHareketGetir(Kayit.Hareketno, F.Kayit);
        if (F.Kayit.Bulundu == -1)
            return uyar(PersonelHareketBulunamadiMesaji());
        // Replaces Partnertip, which belongs to the type picked for new entries, with the type of
        // the copied movement.
        F.Kayit.Perhartip = F.Kayit.Phtur;
        F.Kayit.Kasaharno = 0; // the copy gets a cash row of its own
        F.Kayit.Bansirano = 0;
        F.Kayit.Banharno = 0;
    }
    F.Kayit.Kasakod = Kasakod;
    F.Kayit.Kasasira = Kasasira;
    F.Kayit.Phdegis = 0;
    F.Kayit.Kayittip = 1;
    // Works on the filled record, so the type, box and mode are set before it.
    s.PerharTipYukle(F.Kayit);
    if (F.exec() != 1)
        return;
    // No save is called here as in the other areas: a result of 1 counts as saved, and the cash
    // row's number is taken from the dialog's record.
    git_ = F.Kayit.Kasaharno;
    degisti_ = true;
}

void TFKasahar::personelDuzelt() {
    PersonelHareketServisi s(hooks().database());
    TFPerharnew F(this);
    s.PersonelHareketGetir(Kayit.Hareketno, F.Kayit);
    if (F.Kayit.Bulundu == -1)
        return uyar(PersonelHareketBulunamadiMesaji());
    F.Kayit.Perhartip = F.Kayit.Phtur;
    F.Kayit.Kasakod = Kasakod;
    F.Kayit.Kayittip = 2;
    s.PerharTipYukle(F.Kayit);
    if (F.exec() != 1)
        return;
    degisti_ = true;
}

void TFKasahar::personelSil() {
    PersonelHareketServisi s(hooks().database());
    PerHareket h;
    s.PersonelHareketGetir(Kayit.Hareketno, h);
    // The link question is asked only when the staff movement is missing. The delete confirmation
    // follows in both cases, so a broken link needs two yeses.
    if (h.Bulundu == -1 && !sor(baglantiSorusu(PersonelHareketBulunamadiMesaji())))
        return;
    if (!hooks().confirmDelete())
        return;
    // The staff movement, its amount on the card and the cash row go together.
    kasaSil([&] {
        // With the staff movement missing this does nothing, and only the cash row is deleted.
        if (h.Bulundu == 1)
            s.PersonelHareketSil(h.Perharkod);
    });
}

// The box's own slips.
void TFKasahar::fisYeni() {
    fis(1);
}

void TFKasahar::fisDuzelt() {
    fis(2);
}

// One path for entering (1) and changing (2) a slip. BYeniClick has filled Kayit with type and box
// for a new one; oku() has read it for a change.
void TFKasahar::fis(int Mod) {
    TFkasaAcilis F(this);
    // The dialog has a slip kind of its own, derived from the movement type.
    F.Tur = KasaFisiTuru(Kayit.Tur);
    F.Mod = Mod;
    F.Kasasira = Kasasira;
    F.Kasakod = Kasakod;
    F.Kasaadi = Kasaadi;
    F.KasaDovizi = KasaDovizi;
    F.Kayit = Kayit;
    if (F.exec() != 1)
        return;
    // Joins the edited movement with the codes of both boxes; the other box is the one given in
    // the dialog.
    KasaFisi fis{F.Kayit, Kasakod, F.Digerkasakod};
    KasaFisiServisi s(hooks().database());
    if (Mod == 1)
        s.KasaFisiGir(fis);
    else
        s.KasaFisiDuzelt(fis);
    // Taken back from the slip after the save, so that Kayit and git_ hold the movement as the
    // service left it, with its number.
    Kayit = fis.Kayit;
    git_ = fis.Kayit.Sirano;
    degisti_ = true;
}

// Movements of other documents.
void TFKasahar::sozlesmeDuzelt() {
    // Refuses without a look at the database; degisti_ stays false, so BDuzeltClick only returns
    // the focus to the grid.
    uyar(QStringLiteral("Sözleşme Peşinatlarını Müşteri İşlemlerinden Düzeltebilirsiniz !.."));
}

void TFKasahar::sozlesmeSil() {
    // While the contract link exists the delete is refused. Once it is gone, the movement could
    // not be removed from that side, so a yes deletes it here.
    if (SozlesmeBagli(hooks().database(), Kayit.Sirano))
        return uyar(
            QStringLiteral("Sözleşme Peşinatlarını Müşteri İşlemlerinden Silebilirsiniz !.."));
    if (sor(hareketSorusu(QStringLiteral("Sözleşme Bağlantısı Bulunamadı !.."))))
        kasaSil();
}

// The payment of an expense slip (37) or invoice (38) goes with the payment's cancellation.
void TFKasahar::giderOdemeSil() {
    // The type goes along with the number, as slips (37) and invoices (38) share this step.
    if (GiderOdemesiBagli(hooks().database(), Kayit.Tur, Kayit.Sirano))
        return uyar(
            QStringLiteral("Bu işlemi gider hareketlerinde ödeme iptali ile silebilirsiniz !.."));
    if (sor(hareketSorusu(QStringLiteral("Gider Ödeme Bağlantısı Bulunamadı !.."))))
        kasaSil();
}

void TFKasahar::vardiyaSil() {
    // The same rule for fuel shifts: refused while the shift holds the movement, offered with a
    // question when it does not.
    if (VardiyaBagli(hooks().database(), Kayit.Sirano))
        return uyar(
            QStringLiteral("Akaryakıt Peşin Ödemesini Vardiya Hesabından Silebilirsiniz !.."));
    if (sor(hareketSorusu(QStringLiteral("Akaryakıt Vardiya Hesabı Bağlantısı Bulunamadı !.."))))
        kasaSil();
}

void TFKasahar::kartDuzelt() {
    uyar(QStringLiteral(
        "Kredi kartı ödemesini şirket kredi kartı ekstre ekranından düzeltebilirsiniz !.."));
}

// Takes no look at a link, unlike the contract and shift steps: a card payment is refused here in
// every case.
void TFKasahar::kartSil() {
    uyar(QStringLiteral(
        "Kredi kartı ödemesini şirket kredi kartı ekstre ekranından silebilirsiniz !.."));
}

void TFKasahar::virmanGirisDuzelt() {
    uyar(QStringLiteral("Bu hareketi girildiği yerden düzeltiniz !.."));
}

void TFKasahar::virmanGirisSil() {
    // Virkasahar leads to the outgoing side of the transfer. While that exists, the pair has to be
    // deleted from the box where it was entered; an incoming side left alone may go after the
    // usual confirmation. HataMesaj does not set the focus, but silindi() does so afterwards.
    if (VirmanCikisiVar(hooks().database(), Kayit.Virkasahar)) {
        HataMesaj(QStringLiteral("Bu hareketi girildiği kasadan silin."), 10001);
        return;
    }
    onayliSil();
}

// Types 92 and 93 have no other step than this refusal: an edit does nothing, and a mistake is put
// right by an opposite movement.
void TFKasahar::devirSil() {
    uyar(QStringLiteral("Bu Hareketi Silemezsiniz. Eğer Yanlış Yaptıysanız Ters Hareket İle "
                        "Düzeltiniz."));
}
