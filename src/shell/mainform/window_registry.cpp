/*
 * Keeps three lookups by class name, for child windows, dialogs and record windows, and beside
 * them the hooks into the main window's frame. The installed area functions fill the lookups when
 * TumPencereleriKaydet calls them. KayitliPencereyiAc then runs a dialog directly, but hands a
 * child window to the frame.
 */
#include "shell/mainform/window_registry.h"

#include "shell/messages/ormo_mesaj.h"

#include <QHash>

namespace {
// Built on first use, like the other stores here, so registering does not depend on the order in
// which statics are initialised.
QHash<QString, PencereOlusturucu>& pencereler() {
    static QHash<QString, PencereOlusturucu> kayitlar;
    return kayitlar;
}
QHash<QString, DiyalogGosterici>& diyaloglar() {
    static QHash<QString, DiyalogGosterici> kayitlar;
    return kayitlar;
}
QHash<QString, KayitPenceresi>& kayitPencereleri() {
    static QHash<QString, KayitPenceresi> kayitlar;
    return kayitlar;
}
// QHash returns its keys in no fixed order; sorting makes the lists repeatable.
QStringList sirali(QStringList adlar) {
    adlar.sort();
    return adlar;
}
TPencereCercevesi& cerceve() {
    static TPencereCercevesi c;
    return c;
}
std::vector<AlanKaydi>& alanKayitlari() {
    static std::vector<AlanKaydi> kayitlar;
    return kayitlar;
}
} // namespace

void AlanKayitlariniKur(std::vector<AlanKaydi> kayitlar) {
    // Replaces the earlier list and runs nothing yet.
    alanKayitlari() = std::move(kayitlar);
}

void TumPencereleriKaydet() {
    for (AlanKaydi kaydet : alanKayitlari())
        kaydet();
}

void PencereKaydet(const QString& sinif, PencereOlusturucu olustur) {
    // A class is either a child window or a dialog: the later registration takes it out of the
    // other kind.
    diyaloglar().remove(sinif);
    pencereler().insert(sinif, std::move(olustur));
}

void DiyalogKaydet(const QString& sinif, DiyalogGosterici goster) {
    pencereler().remove(sinif);
    diyaloglar().insert(sinif, std::move(goster));
}

void KayitPenceresiKaydet(const QString& sinif, KayitPenceresiOlusturucu olustur,
                          const QString& enKalabalikKayit, bool genelVeritabaninda) {
    kayitPencereleri().insert(sinif, {std::move(olustur), enKalabalikKayit, genelVeritabaninda});
}

const KayitPenceresi* KayitliKayitPenceresi(const QString& sinif) {
    const auto it = kayitPencereleri().constFind(sinif);
    return it == kayitPencereleri().constEnd() ? nullptr : &it.value();
}

QStringList KayitliKayitPencereleri() {
    return sirali(kayitPencereleri().keys());
}

const PencereOlusturucu* KayitliPencere(const QString& sinif) {
    const auto it = pencereler().constFind(sinif);
    // Points into the hash, so it must not be kept across a later registration or removal.
    return it == pencereler().constEnd() ? nullptr : &it.value();
}

const DiyalogGosterici* KayitliDiyalog(const QString& sinif) {
    const auto it = diyaloglar().constFind(sinif);
    return it == diyaloglar().constEnd() ? nullptr : &it.value();
}

QStringList KayitliPencereler() {
    return sirali(pencereler().keys());
}

QStringList KayitliDiyaloglar() {
    return sirali(diyaloglar().keys());
}

void PencereKaydiniSil(const QString& sinif) {
    pencereler().remove(sinif);
    diyaloglar().remove(sinif);
    kayitPencereleri().remove(sinif);
}

QString FormAdi(const QString& sinif) {
    // Only one capital T is cut; a name that starts otherwise comes back unchanged.
    return sinif.startsWith(u'T') ? sinif.mid(1) : sinif;
}

void KullanilamayanBolumMesaji() {
    UyariMesaj(QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !.."), 10001);
}

void PencereCercevesiKur(TPencereCercevesi yeni) {
    cerceve() = std::move(yeni);
}

bool KayitliPencereyiAc(const QString& sinif, QWidget* parent) {
    // For a dialog, true means that it was run, not that the user accepted it.
    if (const DiyalogGosterici* goster = KayitliDiyalog(sinif)) {
        (*goster)(parent);
        return true;
    }
    if (KayitliPencere(sinif) && cerceve().AltPencereAc)
        return cerceve().AltPencereAc(sinif);
    KullanilamayanBolumMesaji();
    return false;
}

void PencereMenuGuncelle(int Tip, const QString& Baslik) {
    if (cerceve().PencereMenuGuncelle)
        cerceve().PencereMenuGuncelle(Tip, Baslik);
}
