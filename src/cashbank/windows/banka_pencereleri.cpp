/*
 * Keeps openers of account windows by class name, so that the caller needs no link to the window
 * itself.
 */
#include "cashbank/windows/banka_pencereleri.h"

#include "shell/mainform/window_registry.h"

#include <QHash>

namespace {

// Built at the first call, so installing works at any point of the start-up.
QHash<QString, BankaPenceresi>& pencereler() {
    static QHash<QString, BankaPenceresi> p;
    return p;
}

} // namespace

// Installing again replaces the opener; an empty function removes it.
void BankaPenceresiKur(const QString& Sinif, BankaPenceresi Pencere) {
    if (Pencere)
        pencereler().insert(Sinif, std::move(Pencere));
    else
        pencereler().remove(Sinif);
}

void BankaPenceresiAc(const QString& Sinif, QWidget* parent, int Sirano) {
    const auto it = pencereler().constFind(Sinif);
    if (it == pencereler().constEnd()) {
        KullanilamayanBolumMesaji();
        return;
    }
    it.value()(parent, Sirano);
}
