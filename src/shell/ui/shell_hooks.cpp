/*
 * Connects the generic window classes to the program's own services through one shared WindowHooks
 * object. Most calls pass straight to a message box, a rights check, the colour and menu helpers
 * or the key map, while listOpened adds menu entries to each list according to what it declares
 * about itself. The database and rightGranted need the data module and throw a DbError without it.
 */
#include "shell/ui/shell_hooks.h"

#include "platform/db/db_error.h"
#include "platform/ui/list_window.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/settings/ormo_ini.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/key_map.h"

#include <QMenu>

namespace ormo::ui {

namespace {

TDm& dataModule() {
    if (!Dm)
        throw ormo::db::DbError(QStringLiteral("Veri modülü yok"));
    return *Dm;
}

class ShellHooks : public WindowHooks {
public:
    ormo::db::Connection& database() override { return dataModule().DBK_Ormodb; }
    void warn(const QString& text, int helpCode) override { UyariMesaj(text, helpCode); }
    void showError(const QString& text) override { HataMesaj(text, 0); }
    // Only the answer 1 lets the window close without saving; any other answer keeps it open.
    bool leaveUnsaved(int helpCode) override {
        return EvetHayirIptalSor(QStringLiteral("Bilgileri Kaydetmeden Çıkmak İstiyor musunuz ?.."),
                                 helpCode) == 1;
    }
    bool confirmDelete() override { return SilmeOnayi() == 1; }
    bool rightGranted(const QString& field, int position) override {
        return YetkiKontrol(field, position, true, dataModule().K_Users);
    }
    // Differs from rightGranted in passing false as the third argument and in answering false, not
    // throwing, while there is no data module.
    bool holdsRight(const QString& field, int position) override {
        return Dm && YetkiKontrol(field, position, false, Dm->K_Users);
    }
    const GridLook* gridLook() override { return &OrtakGridGorunumu(); }
    void searchKey(const QKeyEvent& key, QString& text, bool& hasCharacter) override {
        TusKarakteriEkle(key, text, hasCharacter);
    }
    QString placementFile() override { return placementIniFile(); }
    void fieldEntered(QWidget* field) override { AlanGirisRengi(field); }
    void fieldLeft(QWidget* field) override { AlanCikisRengi(field); }
    void styleMenu(QMenu& menu) override { PopMenuAyarla(menu); }

    void listOpened(ListWindow& list) override {
        if (list.recordInfoKind() > 0) {
            list.addPopupEntry(QStringLiteral("Kayıt Bilgisi"), [&list] {
                // An empty list has no current key to look up, so the entry then does nothing.
                if (!list.isEmpty())
                    KayitBilgisiGoster(list.recordInfoKind(), list.currentKey().toInt(), &list);
            });
        }
        if (!list.screenName().isEmpty()) {
            // The user's column choice is applied as the list opens, and the menu entry changes it
            // later under the same screen name.
            AlanlariUygula(*list.grid(), list.screenName());
            list.addPopupEntry(QStringLiteral("Ekranda Gösterilecek Alanlar"), [&list] {
                EkrandaGosterilecekAlanlar(*list.grid(), list.screenName(), &list);
            });
        }
    }
};

} // namespace

WindowHooks& shellHooks() {
    // Created at the first call and kept until the program ends, so the returned reference stays
    // valid for every window.
    static ShellHooks hooks;
    return hooks;
}

QString placementIniFile() {
    return IniKlasoru() + QStringLiteral("OrmoPencere.ini");
}

} // namespace ormo::ui
