#pragma once

#include "platform/ui/entry_dialog.h"
#include "shell/definitions/kucuk_tanimlar.h"

#include <vector>

namespace ormo::ui {
class GridView;
}

// "Tanımlamalar...": one page per small code table, each edited in its grid. Moving below the
// last row adds a row; a company table's row gets its next key and is written at once, a
// scale-barcode rule when the user leaves it. "Kaydet" writes what is being edited and closes
// (1), "Sil" deletes the current row after the confirmation, "Ön Değerler" adds the presets of
// the first three pages, "Çıkış - ESC" closes (-1) dropping only an edit not yet written.
// Closing removes the income and expense types left without a code.
class TFTanimlar : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFTanimlar(QWidget* parent = nullptr);

    struct Sayfa {
        ormo::ui::GridView* Grid = nullptr;
        const KucukTanimTablosu* Tablo = nullptr; // none: Kantar of the general database
        std::vector<KantarKurali> Okunan;         // Kantar: each row as written last
    };

    QTabWidget* Sayfalar;
    std::vector<Sayfa> Sayfa_;
    QPushButton* BKaydet;
    QPushButton* BSil;
    QPushButton* BOndeger;
    QPushButton* BCikis;

    ormo::ui::GridView* grid(int sayfa) const { return Sayfa_.at(static_cast<size_t>(sayfa)).Grid; }

public Q_SLOTS:
    void done(int result) override;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Sayfa& gecerli();
    void oku(Sayfa& s, bool anahtarSirasi = false);
    void satirYaz(Sayfa& s, int satir);
    void satirEkle(Sayfa& s);
    void sil();
    void onDegerler();
    void guarded(const std::function<void()>& islem); // an engine error is shown, not thrown
};
