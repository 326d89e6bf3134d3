#include "exchange/aktarim_motoru.h"

#include "exchange/aktarim_yazici.h"
#include "platform/db/db_error.h"
#include "platform/db/save_retry.h"

#include <QCryptographicHash>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <exception>

namespace {

// The rows of a step seen so far, by the first 8 bytes of their digest: a million-line file
// holds about 25 MB of them, where the whole digest as the key held 90 MB. Rows apart whose
// digests begin alike only count each other: the digest in the mark still tells them apart,
// and the same file counts them alike on every run.
using EsitSayaci = QHash<quint64, int>;

// The re-run mark of a movement: its step's two letters, then the digest of its source bytes
// and how many equal rows came before it in the file, 20 characters in all.
QString isaret(const QString& Onek, const QByteArray& Icerik, EsitSayaci& Sayac) {
    const QByteArray ozet = QCryptographicHash::hash(Icerik, QCryptographicHash::Sha1);
    quint64 anahtar = 0;
    std::memcpy(&anahtar, ozet.constData(), sizeof anahtar);
    const int kacinci = Sayac[anahtar]++;
    const QByteArray tam = QCryptographicHash::hash(QByteArray(ozet + QByteArray::number(kacinci)),
                                                    QCryptographicHash::Sha1);
    return QString(Onek + QString::fromLatin1(tam.toHex())).left(20);
}

} // namespace

int PartiYaz(AktarimYazici& Yazici, const std::vector<AktarimKaydi>& Kayitlar) {
    const auto yaz = [&](size_t Bas, size_t Son) {
        return ormo::db::inSave(Yazici.Baglanti(), [&] {
            struct Parti {
                AktarimYazici& Y;
                ~Parti() { Y.PartiBitti(); }
            } parti{Yazici};
            Yazici.PartiBasla(Kayitlar, Bas, Son);
            int n = 0;
            for (size_t i = Bas; i < Son; ++i) {
                AktarimKaydi kayit = Kayitlar[i]; // each attempt starts from the rows as read
                if (Yazici.Yaz(kayit))
                    ++n;
            }
            return n;
        });
    };
    try {
        return yaz(0, Kayitlar.size());
    } catch (const ormo::db::DbError& e) {
        if (e.failure() != ormo::db::DbFailure::PartRefused)
            throw;
    }
    // A row an owner's writer refused undid the transaction: the rows go one by one, and the
    // refused one stays out.
    int n = 0;
    for (size_t i = 0; i < Kayitlar.size(); ++i) {
        try {
            n += yaz(i, i + 1);
        } catch (const ormo::db::DbError& e) {
            if (e.failure() != ormo::db::DbFailure::PartRefused)
                throw;
        }
    }
    return n;
}

QString AktarimHatasiMetni(const AktarimHatasi& Hata) {
    return Hata.Satir > 0
               ? QStringLiteral("%1, satır %2: %3").arg(Hata.Dosya).arg(Hata.Satir).arg(Hata.Metin)
               : QStringLiteral("%1: %2").arg(Hata.Dosya, Hata.Metin);
}

AktarimMotoru::AktarimMotoru(std::vector<std::unique_ptr<AktarimAdimi>> Adimlar)
    : adimlar_(std::move(Adimlar)) {
    std::stable_sort(adimlar_.begin(), adimlar_.end(),
                     [](const auto& a, const auto& b) { return a->Tur() < b->Tur(); });
}

AktarimMotoru::~AktarimMotoru() = default;

std::vector<AktarimHatasi> AktarimMotoru::Denetle() {
    std::vector<AktarimHatasi> hatalar;
    for (const auto& adim : adimlar_) {
        if (hatalar.size() >= kEnCokHata)
            break;
        const bool acildi = adim->Oku([&](KaynakSatiri& s) {
            if (!s.Hata.isEmpty() && hatalar.size() < kEnCokHata)
                hatalar.push_back({adim->Dosya(), s.Satirno, s.Hata});
        });
        if (!acildi)
            hatalar.push_back({adim->Dosya(), 0, adim->AcilamadiMesaji()});
    }
    if (hatalar.size() > kEnCokHata)
        hatalar.resize(kEnCokHata);
    return hatalar;
}

QStringList AktarimMotoru::Uyarilar() const {
    QStringList uyarilar;
    for (const auto& adim : adimlar_)
        uyarilar << adim->Uyarilar();
    return uyarilar;
}

void AktarimMotoru::Yaz(AktarimYazici& Yazici, AktarimIzleyici& Izleyici) {
    for (const auto& adim : adimlar_) {
        try {
            adimiYaz(*adim, Yazici, Izleyici);
            Izleyici.AdimBitti(adim->Tur(), {});
        } catch (const std::exception& e) {
            Izleyici.AdimBitti(adim->Tur(), QString::fromUtf8(e.what()));
        }
    }
}

void AktarimMotoru::adimiYaz(AktarimAdimi& Adim, AktarimYazici& Yazici, AktarimIzleyici& Izleyici) {
    Izleyici.AdimBasladi(Adim.Baslik(), Adim.KayitSayisi());
    Adim.Basla(Yazici);
    EsitSayaci esitler;
    std::vector<AktarimKaydi> parti;
    QStringList partiSonu;
    parti.reserve(kPartiBoyu);
    qint64 kontrol = 0;
    qint64 aktarilan = 0;
    int partiNo = 0;
    QStringList sonEtiketler;
    const auto yaz = [&] {
        if (ArayaGir)
            ArayaGir(++partiNo);
        const int yazilan = PartiYaz(Yazici, parti);
        aktarilan += yazilan;
        kontrol += static_cast<qint64>(parti.size());
        sonEtiketler = partiSonu;
        parti.clear();
        Izleyici.Ilerledi(sonEtiketler, kontrol, aktarilan);
    };
    const QString onek = Adim.IsaretOneki();
    const bool acildi = Adim.Oku([&](KaynakSatiri& s) {
        if (!s.Hata.isEmpty())
            throw std::runtime_error(
                AktarimHatasiMetni({Adim.Dosya(), s.Satirno, s.Hata}).toStdString());
        if (!s.Alinir) {
            ++kontrol;
            return;
        }
        if (auto* h = std::get_if<CariHareket>(&s.Kayit); h && !onek.isEmpty())
            h->Keyvalue = isaret(onek, s.Icerik, esitler);
        partiSonu = s.Etiketler;
        parti.push_back(std::move(s.Kayit));
        if (parti.size() >= static_cast<size_t>(kPartiBoyu))
            yaz();
    });
    if (!acildi)
        throw std::runtime_error(Adim.AcilamadiMesaji().toStdString());
    if (!parti.empty())
        yaz();
    aktarilan += Adim.Bitir(Yazici);
    Izleyici.Ilerledi(sonEtiketler, kontrol, aktarilan);
}
