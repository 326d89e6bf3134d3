/*
 * Runs the program from splash to exit. The data module and the main window are built first, the
 * shared windows only when all three database connections are open, and then the event loop runs.
 * The globals Dm and FMainform only borrow objects that ProgramiCalistir owns, so both are valid
 * just until its teardown.
 */
#include "shell/startup/startup.h"

#include "platform/ui/window_placement.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/mainform/tfmainform.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/messages/ui/tfmesaj.h"
#include "shell/messages/ui/thatagoster.h"
#include "shell/startup/ortak_pencereler.h"
#include "shell/startup/tfacilis.h"
#include "shell/startup/turkce_arayuz.h"
#include "shell/ui/shell_hooks.h"

#include <QApplication>
#include <QThreadPool>

namespace {

bool TumBaglantilarAcik() {
    return Dm && Dm->DBK_Ormodb.connected() && Dm->DBK_Zodozezel.connected() &&
           Dm->DBK_Temp.connected();
}

// The windows every area borrows; created once, hidden, for the rest of the run. The pickers
// of the areas are registered with the windows (TumPencereleriKaydet).
void OrtakPencereleriOlustur(TFAcilis& acilis) {
    FMesaj = new TFMesaj();
    FBekleMesaj = new TFBekleMesaj();
    acilis.Ilerlet(50);
    KayitliOrtakPencereleriOlustur();
    acilis.Ilerlet(70);
    acilis.Ilerlet(90);
    FHataGoster = new THataGoster();
}

void OrtakPencereleriSil() {
    KayitliOrtakPencereleriSil();
    delete FHataGoster;
    FHataGoster = nullptr;
    delete FBekleMesaj;
    FBekleMesaj = nullptr;
    delete FMesaj;
    FMesaj = nullptr;
}

} // namespace

int ProgramiCalistir(QApplication& app) {
    QApplication::setApplicationDisplayName(
        QStringLiteral("OrmoDeğerleme - Ormo Gayrimenkul Değerleme"));
    // Lives until the function returns, so the translation and the icon outlast every window
    // destroyed below.
    const TurkceArayuz arayuz;
    UygulamaSonlandirmaIsteginiSil();

    auto acilis = std::make_unique<TFAcilis>();
    acilis->Baracilis->setValue(10);
    acilis->show();
    acilis->repaint();

    auto dm = std::make_unique<TDm>();
    Dm = dm.get();
    auto mainform = std::make_unique<TFMainform>();
    FMainform = mainform.get();
    acilis->Ilerlet(20);

    if (TumBaglantilarAcik())
        OrtakPencereleriOlustur(*acilis);
    acilis.reset();

    int result = 0;
    // If ending was already requested during the steps above, the main window is never shown and 0
    // is returned after the same teardown.
    if (!UygulamaSonlandirilacak()) {
        ormo::ui::restorePlacement(FMainform, ormo::ui::placementIniFile(),
                                   QStringLiteral("Lirvan"));
        FMainform->showMaximized();
        result = app.exec();
        ormo::ui::savePlacement(FMainform, ormo::ui::placementIniFile(), QStringLiteral("Lirvan"));
    }
    // A list's count still running on its own connection ends before the program does.
    QThreadPool::globalInstance()->waitForDone();
    // Also reached when the shared windows were never created, so a registered Sil must cope with
    // that.
    OrtakPencereleriSil();
    // Each global is cleared before its object goes, and the data module goes last, so the main
    // window's destructor still finds Dm set.
    FMainform = nullptr;
    mainform.reset();
    Dm = nullptr;
    dm.reset();
    return result;
}
