/*
 * Decides whether the invoice on screen may be saved, and on refusal names the field to return to.
 * FaturaKaydetKontrol seeds the result and passes it to kontrolEt, which runs the checks in turn
 * and returns at the first failure. The account id found from the typed code feeds the later risk
 * and card checks, so that lookup must come before them. SatirlariKontrolEt ends the sequence by
 * walking the work table's lines and counting those that carry a stock code.
 */
#include "invoicing/fatura_kontrol.h"

#include "accounts/cari_risk.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/util/numbers_text_dates.h"

using ormo::db::Query;

namespace {

constexpr int kYardim = 10001;
// Matched against Fcalistipi; the risk limit is checked for this value alone.
constexpr int kSatis = 2;

const QString kTanimsizCari = QStringLiteral("Tanımsız Cari Hesap !..");

// Kind 2 is kept as kind 1.
bool yerelVeritabani(int VeritabTipi) {
    return VeritabTipi == 1 || VeritabTipi == 2;
}

// Returns false in every case, so a check can show its message, set the field and leave in one
// return statement.
bool reddet(FaturaKontrolSonucu& s, const QString& Mesaj, FaturaKontrolAlani Alan) {
    UyariMesaj(Mesaj, kYardim);
    s.Alan = Alan;
    return false;
}

bool kontrolEt(ormo::db::Connection& c, const FaturaKontrolGirdisi& g, FaturaKontrolSonucu& s) {
    using A = FaturaKontrolAlani;
    const FaturaGirisAyarlari& a = g.Ayarlar;
    if (g.Carikod.isEmpty())
        return reddet(s, QStringLiteral("Cari Hesabı Seçmelisiniz !.."), A::Carikod);
    if (g.Belgeno.isEmpty())
        return reddet(s, QStringLiteral("Belge Numarasını Girmelisiniz !.."), A::Belgeno);

    const QVariant kod =
        c.scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :Carikod"),
                 {{QStringLiteral("Carikod"), g.Carikod}});
    if (!kod.isValid())
        return reddet(s, kTanimsizCari, A::Carikod);
    // The id of the typed code replaces the one the window held, and the risk check below compares
    // OkunanCrsirano with it. An edit from 100 to 150 on the same account passes 100 as already
    // counted; moved to another account it passes 0.
    s.LSirano = kod.toInt();

    if (!c.scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Crsirano = :Crsirano"),
                  {{QStringLiteral("Crsirano"), s.LSirano}})
             .isValid())
        return reddet(s, kTanimsizCari, A::Carikod);

    // The stored total of an edited invoice is already in the balance, but only in the balance
    // of the account it was saved on.
    if (a.Risklisatis == 1 && g.Fcalistipi == kSatis &&
        CariRiskLimitiAsilir(c, s.LSirano, g.Ftutar,
                             g.KayitTipi == 2 && g.OkunanCrsirano == s.LSirano ? g.OkunanFtutar : 0,
                             a.Riskcekdahil != 0, g.Bugun))
        return reddet(s,
                      QStringLiteral("Cari Hesabın Risk Limiti Aşılıyor. Faturayı "
                                     "Kesemezsiniz."),
                      A::Carikod);

    // This refusal bypasses reddet: only the field is set and no message is raised from here.
    if (!TarihAraligiKontrol(true, g.Tarih)) {
        s.Alan = A::Tarih;
        return false;
    }

    // A proposed number skips this check because the save can replace it; a typed one that is
    // taken stops here. Edited invoices skip it too, as their own stored row would match.
    if (g.KayitTipi == 1 && !g.BelgenoOnerildi && yerelVeritabani(g.VeritabTipi) &&
        c.scalar(QStringLiteral("SELECT Sirano FROM Fatura WHERE Fbelgeno = :Belgeno"),
                 {{QStringLiteral("Belgeno"), g.Belgeno}})
            .isValid())
        return reddet(s, FaturaBelgeNoMevcutMesaji(), A::Belgeno);

    if (a.Faturaper != 0 &&
        (g.Psirano.trimmed().isEmpty() || g.Psirano.trimmed() == QLatin1String("0")))
        return reddet(s, QStringLiteral("Personel Seçimi Yapmamışsınız !.."), A::Personel);

    // MIN over no matching rows still yields one row holding NULL, hence isNull and not isValid.
    // Blank lines, with Dfstsirano 0, do not count as unpriced.
    if (a.Fiyatuyari != 0) {
        const QVariant fiyatsiz = c.scalar(
            QStringLiteral("SELECT MIN(Dfsatirno) FROM ") + c.work(QStringLiteral("Dfatsatir")) +
            QStringLiteral(" WHERE Dffiyat = 0 AND Dfstsirano <> 0"));
        if (!fiyatsiz.isNull()) {
            s.FiyatsizSatir = fiyatsiz.toInt();
            s.Alan = A::Satirlar;
            if (g.FiyatsizSatiraGit)
                g.FiyatsizSatiraGit(s.FiyatsizSatir);
            // Only answer 1 goes on; any other leaves with the field still on the lines.
            if (EvetHayirIptalSor(QStringLiteral("Dikkat !.. Fiyat Girilmemiş Ürünler Var. "
                                                 "Faturayı Kayıt Etmek İstiyor musunuz ?.."),
                                  kYardim) != 1)
                return false;
            // Undoes the field set before the question, so an accepted warning does not look like
            // a refusal; FiyatsizSatir stays filled.
            s.Alan = A::Yok;
        }
    }

    // Coming after the question, this catches an account card deleted while the box stood open.
    if (yerelVeritabani(g.VeritabTipi) &&
        !c.scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = :Crsirano"),
                  {{QStringLiteral("Crsirano"), s.LSirano}})
             .isValid())
        return reddet(s, kTanimsizCari, A::Carikod);

    if (a.Depokon != 0 && g.DepoCalismasi && g.Depo == 0)
        return reddet(s, QStringLiteral("Bir Depo Girmelisiniz !.."), A::Depo);

    // SatirlariKontrolEt has already shown its own message when it fails, so only the field is
    // set.
    const SatirKontrolSonucu satirlar = SatirlariKontrolEt(c);
    if (!satirlar.Gecti) {
        s.Alan = A::Satirlar;
        return false;
    }
    s.Fsatirsay = satirlar.Fsatirsay;
    return true;
}

} // namespace

FaturaKontrolSonucu FaturaKaydetKontrol(ormo::db::Connection& Baglanti,
                                        const FaturaKontrolGirdisi& Girdi) {
    FaturaKontrolSonucu s;
    // The window's id stands until the typed code is found, so a refusal before that returns it
    // unchanged.
    s.LSirano = Girdi.LSirano;
    s.Gecti = kontrolEt(Baglanti, Girdi, s);
    return s;
}

QString FaturaBelgeNoMevcutMesaji() {
    return QStringLiteral("Bu Belge No İle Bir Fatura Kaydı Mevcuttur !..");
}

// The two-argument arg fills both places in one pass, so a "%2" inside Onerilen stays plain text.
QString FaturaBelgeNoDegistiMesaji(const QString& Onerilen, const QString& Kaydedilen) {
    return QStringLiteral("%1 Numarası Başka Bir Kullanıcı Tarafından Kullanıldı. Fatura %2 "
                          "Belge Numarası İle Kaydedildi.")
        .arg(Onerilen, Kaydedilen);
}

SatirKontrolSonucu SatirlariKontrolEt(ormo::db::Connection& Baglanti) {
    SatirKontrolSonucu s;
    Query satir(Baglanti, QStringLiteral("SELECT Dfsatirno, Dfstsirano, Dfstokkod FROM ") +
                              Baglanti.work(QStringLiteral("Dfatsatir")) +
                              QStringLiteral(" ORDER BY Dfsatirno, Sirano"));
    // One card query serves all lines; each pass binds the line's stock id and opens it again.
    Query kart(Baglanti,
               QStringLiteral("SELECT Stsirano, Stokkod FROM Stokkart WHERE Stsirano = :Stsirano"));
    const QString tanimsiz = QStringLiteral("Dikkat !.. Tanımsız Bir Stok Girmişsiniz!..");
    for (satir.open(); !satir.eof(); satir.next()) {
        const int stok = satir.asInt(QStringLiteral("Dfstsirano"));
        const QString kod = satir.asText(QStringLiteral("Dfstokkod"));
        if (stok != 0) {
            kart.bind(QStringLiteral("Stsirano"), stok);
            kart.open();
            const bool var = !kart.eof();
            kart.close();
            if (!var) {
                UyariMesaj(tanimsiz + QStringLiteral(" ") + kod, kYardim);
                s.HataliSatir = satir.asInt(QStringLiteral("Dfsatirno"));
                return s;
            }
        } else if (!kod.isEmpty()) {
            // A code without a stock id means text that was never matched to a card. A line with
            // neither is blank and passes uncounted.
            UyariMesaj(tanimsiz, kYardim);
            s.HataliSatir = satir.asInt(QStringLiteral("Dfsatirno"));
            return s;
        }
        // Rows (5, "A"), (0, "") and (7, "B") with both cards present give 2.
        if (!kod.isEmpty())
            ++s.Fsatirsay;
    }
    // HataliSatir stays 0 here, since no single line is at fault.
    if (s.Fsatirsay == 0) {
        UyariMesaj(QStringLiteral("Hiç Bir Satıra Bilgi Girmemişsiniz"), kYardim);
        return s;
    }
    s.Gecti = true;
    return s;
}
