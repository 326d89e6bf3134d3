#pragma once

#include "platform/ui/grid_model.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAbstractItemDelegate;
class QObject;
class QWidget;
struct BelgeSatirTanimi;

namespace ormo::db {
class Connection;
}
namespace ormo::ui {
class GridView;
class WindowHooks;
} // namespace ormo::ui
struct SatirAlanSonucu;

// The line grid of a document dialog over its line work table (invoice, delivery note, order …):
// the columns with their display formats, the number cell editor, read-only columns, the unit
// and currency pick lists, and writing an edited row back. The dialog states its columns (in
// its table's own names) and follows the editors' closing for the line entry of
// belge_satir_girisi.h.

// Display formats: the fewest and the most decimals a column shows; enAz -1 leaves the cell to
// the shared look.
struct BelgeSayiBicimi {
    int enAz = -1;
    int enCok = 0;
};
inline constexpr BelgeSayiBicimi kBicimsiz{};
inline constexpr BelgeSayiBicimi kMiktarBicimi{0, 4}; // ",0.####"
inline constexpr BelgeSayiBicimi kFiyatBicimi{0, 11}; // ",0.###########"
inline constexpr BelgeSayiBicimi kTutarBicimi{2, 2};  // ",0.00"
inline constexpr BelgeSayiBicimi kKurBicimi{0, 7};    // ",0.#######"

struct BelgeSatirSutunu {
    const char* alan;
    const char* baslik; // UTF-8
    ormo::ui::ColumnKind tur;
    int genislik;
    int uzunluk;
    BelgeSayiBicimi bicim;
    bool saltOkunur;
};

// The cell editor of the number columns: typed plainly with the decimal comma.
class BelgeSayiHucresi : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double sayi READ sayi WRITE setSayi USER true)
public:
    explicit BelgeSayiHucresi(QWidget* parent = nullptr);
    double sayi() const;
    void setSayi(double Sayi);
};

// What the pick lists of a grid offer.
struct BelgeSatirSecenekleri {
    QString BirimAlani;           // the unit column
    QStringList BirimAdiAlanlari; // the row's three unit names
    QString DovizAlani;           // the currency column: every Dovkod of Dovizler
    std::function<ormo::db::Connection&()> Baglanti;
};

// Sets the grid up over Sutunlar (which must outlive it) and returns the delegates whose
// closeEditor the dialog follows: the grid's own, the unit's and the currency's.
std::vector<QAbstractItemDelegate*>
BelgeSatirGridiKur(ormo::ui::GridView& Grid, const std::vector<BelgeSatirSutunu>& Sutunlar,
                   const BelgeSatirSecenekleri& Secenekler);

// What a dialog does when its line grid writes a row, leaves a cell or moves to another line.
struct BelgeSatirGridBaglari {
    std::function<void(int Satir)> SatirYaz;
    std::function<void(bool Enter)> HucreBirakildi;
    std::function<void()> SatirDegisti;
};

// Puts a line grid named DBsatirlar into Kutu, set up over Sutunlar as BelgeSatirGridiKur does,
// with engine errors shown by Hooks and the column being edited kept in SonAlan: the follow-up
// runs for it when the cell is left, so a typed code is looked up once, when it is committed.
// The connections live as long as Sahip.
ormo::ui::GridView* BelgeSatirGridiOlustur(QWidget& Kutu, QObject& Sahip,
                                           ormo::ui::WindowHooks& Hooks, QString& SonAlan,
                                           const std::vector<BelgeSatirSutunu>& Sutunlar,
                                           const BelgeSatirSecenekleri& Secenekler,
                                           const BelgeSatirGridBaglari& Baglar);

// Writes the editable columns of grid row Satir into the line with row key Sirano of work table
// the descriptor names, texts cut to their width.
void BelgeSatiriYaz(ormo::db::Connection& Baglanti, const BelgeSatirTanimi& Tanim,
                    const ormo::ui::GridModel& Model, int Satir, int Sirano,
                    const std::vector<BelgeSatirSutunu>& Sutunlar);

class QLabel;

// Reads the document's lines into the grid in the order of their line number and returns the
// number the next line takes.
int BelgeSatirlariniYukle(ormo::db::Connection& Baglanti, ormo::ui::GridView& Grid,
                          const BelgeSatirTanimi& Tanim);

// Puts the cursor on the row and the first shown column from Sutun on, both kept in the grid.
void BelgeHucresineGit(ormo::ui::GridView& Grid, int Satir, int Sutun);

// Moves to the next shown cell; past the last one of the last line YeniSatir is called with
// the row and column the new line opens at.
void BelgeSonrakiHucre(ormo::ui::GridView& Grid,
                       const std::function<void(int Satir, int Sutun)>& YeniSatir);

// Shows the current line's number, stock name and the stock on hand, red below zero.
void BelgeSatirDurumunuGoster(const ormo::ui::GridView& Grid, const BelgeSatirTanimi& Tanim,
                              QLabel& Satirno, QLabel& Stokadi, QLabel& Miktar);

// What a document dialog lends to the follow-up of a left cell.
struct BelgeHucreIslemleri {
    // The line entry's follow-up of grid column Alan on the line with row key Sirano, typed Deger.
    std::function<SatirAlanSonucu(int Sirano, const QString& Alan, const QString& Deger)> Izle;
    std::function<void()> Degisti;   // the dialog is marked changed
    std::function<void()> Toplamlar; // the dialog's totals
    std::function<void(int Satir, int Sutun)> SatirlariAc;
    std::function<void()> YeniSatir;            // appends an empty line
    QString Anahtar = QStringLiteral("Sirano"); // the lines' row key column
};

// The closing of a cell editor of column Alan (cleared here): a changed row is written back and
// followed up while Hazir (kept false meanwhile), the totals and lines shown again; a stock that
// moves on a line opens the next one (a new one past the last). Otherwise Enter moves on a cell.
// A database error is shown.
void BelgeHucreBirakildi(ormo::ui::GridView& Grid, ormo::ui::WindowHooks& Hooks, bool& Hazir,
                         QString& Alan, bool Enter, const BelgeHucreIslemleri& Islemler);
