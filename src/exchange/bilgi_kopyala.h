#pragma once

#include "exchange/aktarim_yazici.h"
#include "shell/core/oturum.h"
#include "shell/login/firma_listesi.h"

#include <QString>
#include <functional>
#include <vector>

namespace ormo::db {
class Connection;
}

// The cards another company of the installation has and the open one lacks, copied into the
// open company: account cards, stock cards, the chart of accounts. A card is lacking when no
// card here has its code; a copy keeps its code and data, gets a key of its own and starts its
// running totals at 0. The source is read only, on a connection of its own, of either kind.

enum class KopyaTuru { CariKart, StokKart, Hesap };

// Opens company Firmakod of Firmalar as the source on Kaynak for the session Oturumu. Refused: no
// company chosen, the session's company itself, a database that is not there or cannot be opened,
// one that bars the session's user or is too old; the refusal's text, empty when the version check
// told it itself.
struct KaynakAcilisi {
    bool Acildi = false;
    QString Red;
};
KaynakAcilisi KaynakSirketAc(const Oturum& Oturumu, ormo::db::Connection& Kaynak,
                             const std::vector<TFirmaKaydi>& Firmalar, const QString& Firmakod,
                             const QString& ProgramKlasorum);

// The rows of the kind's table in the source.
int KaynakKayitSayisi(ormo::db::Connection& Kaynak, KopyaTuru Tur);

struct KopyaSayilari {
    int Kopyalanan = 0;
    int Atlanan = 0;       // a code there already (or saved by another user meanwhile)
    int BarkodAtlanan = 0; // a stock card whose barcode a card here has
};

// Copies the source rows of the kind lacking here, in code order, in transactions of at most
// kPartiBoyu rows retried whole on another user's lock; whether a code is here is asked inside
// each. Ilerleme is told the rows done after each transaction.
class BilgiKopyalama {
public:
    static constexpr int kPartiBoyu = 1000;
    BilgiKopyalama(ormo::db::Connection& Hedef, ormo::db::Connection& Kaynak, AktarimDamgasi Damga);
    KopyaSayilari Kopyala(KopyaTuru Tur,
                          const std::function<void(int Yapilan, int Toplam)>& Ilerleme = {});

private:
    bool kopyala(KopyaTuru Tur, const QVariant& Anahtar, KopyaSayilari& Sayilar);

    ormo::db::Connection& hedef_;
    ormo::db::Connection& kaynak_;
    AktarimDamgasi damga_;
    AktarimYazici yazici_;
};
