/*
 * Gives windows the general connection DBK_Zodozezel as their database and passes the other hook
 * calls straight on to the shell. Messages, rights, grid look and placement therefore follow the
 * shell's own hooks. One shared object without state of its own serves all callers.
 */
#include "reporting/windows/genel_hooks.h"

#include "platform/db/db_error.h"
#include "shell/data/tdm.h"
#include "shell/ui/shell_hooks.h"

namespace {

class GenelHooks : public ormo::ui::WindowHooks {
public:
    // Dm is tested at each call, so a missing data module becomes a DbError instead of a null
    // dereference.
    ormo::db::Connection& database() override {
        if (!Dm)
            throw ormo::db::DbError(QStringLiteral("Veri modülü yok"));
        return Dm->DBK_Zodozezel;
    }
    void warn(const QString& text, int helpCode) override { shell().warn(text, helpCode); }
    void showError(const QString& text) override { shell().showError(text); }
    bool leaveUnsaved(int helpCode) override { return shell().leaveUnsaved(helpCode); }
    bool confirmDelete() override { return shell().confirmDelete(); }
    bool rightGranted(const QString& field, int position) override {
        return shell().rightGranted(field, position);
    }
    bool holdsRight(const QString& field, int position) override {
        return shell().holdsRight(field, position);
    }
    const ormo::ui::GridLook* gridLook() override { return shell().gridLook(); }
    void searchKey(const QKeyEvent& key, QString& text, bool& hasCharacter) override {
        shell().searchKey(key, text, hasCharacter);
    }
    QString placementFile() override { return shell().placementFile(); }
    void fieldEntered(QWidget* field) override { shell().fieldEntered(field); }
    void fieldLeft(QWidget* field) override { shell().fieldLeft(field); }
    void styleMenu(QMenu& menu) override { shell().styleMenu(menu); }
    void listOpened(ormo::ui::ListWindow& window) override { shell().listOpened(window); }

private:
    // Asked for at each call and not kept, so nothing here depends on when the shell's hooks come
    // to exist.
    static ormo::ui::WindowHooks& shell() { return ormo::ui::shellHooks(); }
};

} // namespace

ormo::ui::WindowHooks& genelVeritabaniHooks() {
    // Built at the first call and kept until the program ends, so the reference stays good for
    // windows that hold it.
    static GenelHooks hooks;
    return hooks;
}
