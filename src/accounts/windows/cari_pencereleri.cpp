/*
 * Lets the account picker and lists open windows they do not know, through functions installed at
 * run time. The card dialog and the label printing have one slot each; the other windows are kept
 * in two tables under their class names. An opening function looks up its entry and passes the
 * call on, or shows the message. Nothing here locks, so installing and opening belong on the same
 * thread.
 */
#include "accounts/windows/cari_pencereleri.h"

#include "shell/mainform/window_registry.h"

#include <QHash>

namespace {

// Being local to the function, the slot is built on first use and is ready however early an area
// installs into it.
CariKartDiyalogu& kartDiyalogu() {
    static CariKartDiyalogu d;
    return d;
}

QHash<QString, CariPenceresi>& pencereler() {
    static QHash<QString, CariPenceresi> p;
    return p;
}

QHash<QString, CariBelgePenceresi>& belgePencereleri() {
    static QHash<QString, CariBelgePenceresi> p;
    return p;
}

CariEtiketBasici& etiketBasici() {
    static CariEtiketBasici b;
    return b;
}

} // namespace

void CariKartDiyaloguKur(CariKartDiyalogu Diyalog) {
    kartDiyalogu() = std::move(Diyalog);
}

bool CariKartDiyaloguAc(QWidget* parent, CariKart& Kayit, int Mod) {
    if (!kartDiyalogu()) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return kartDiyalogu()(parent, Kayit, Mod);
}

// An empty function removes the entry, so whatever the table holds can be called without a check.
// A second installation under the same name replaces the first.
void CariPenceresiKur(const QString& Sinif, CariPenceresi Pencere) {
    if (Pencere)
        pencereler().insert(Sinif, std::move(Pencere));
    else
        pencereler().remove(Sinif);
}

void CariPenceresiAc(const QString& Sinif, QWidget* parent, int Crsirano) {
    const auto it = pencereler().constFind(Sinif);
    if (it == pencereler().constEnd()) {
        KullanilamayanBolumMesaji();
        return;
    }
    it.value()(parent, Crsirano);
}

void CariBelgePenceresiKur(const QString& Sinif, CariBelgePenceresi Pencere) {
    if (Pencere)
        belgePencereleri().insert(Sinif, std::move(Pencere));
    else
        belgePencereleri().remove(Sinif);
}

// An uninstalled window gives 0, the same answer as a document that was not saved.
int CariBelgePenceresiAc(const QString& Sinif, QWidget* parent, int Tip, int Crsirano) {
    const auto it = belgePencereleri().constFind(Sinif);
    if (it == belgePencereleri().constEnd()) {
        KullanilamayanBolumMesaji();
        return 0;
    }
    return it.value()(parent, Tip, Crsirano);
}

void CariEtiketBasiciKur(CariEtiketBasici Basici) {
    etiketBasici() = std::move(Basici);
}

void CariEtiketleriBas(QWidget* parent, const QList<int>& Kartlar) {
    if (!etiketBasici()) {
        KullanilamayanBolumMesaji();
        return;
    }
    etiketBasici()(parent, Kartlar);
}
