#pragma once

#include "platform/db/query.h"
#include "warehouse/recete_satirlari.h"
#include "warehouse/uretim_data.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace ormo::db {
class Connection;
}

// The one way recipes are saved and deleted. A save (header, lines, pictures) and a delete are
// each one transaction (joining the caller's), retried whole on another user's lock; keys are
// taken inside it, and so is the test of the code: no two recipes share a code, compared the
// Turkish way, whoever saves one at the same time.
class ReceteServisi {
public:
    explicit ReceteServisi(ormo::db::Connection& Baglanti);

    // Kayit.Kayitmodu 1 (or 3, a copy) saves a new recipe and leaves its key in Kayit.Sirano;
    // 2 rewrites recipe Kayit.Sirano. The lines are those of the work table, the pictures the
    // paths in the editor's order. Throws a DbError with the refusal ("Tanımlı Reçete Kodu
    // !..") and nothing written.
    void ReceteKaydet(UretbasKaydi& Kayit, const std::vector<ReceteCalismaSatiri>& Satirlar,
                      const QStringList& Resimler);
    void ReceteBaslikKaydet(UretbasKaydi& Kayit);
    void ReceteSatirlariKaydet(const UretbasKaydi& Kayit,
                               const std::vector<ReceteCalismaSatiri>& Satirlar);
    void ReceteResimleriKaydet(const UretbasKaydi& Kayit, const QStringList& Resimler);

    enum class Silme { Silindi, EmirVar, Yok };
    // The header and its lines; the picture rows stay. Refused while a work order names it.
    Silme ReceteSil(int Sirano);

    // Tests only: runs after each step of a save or delete with the step's number.
    std::function<void(int Adim)> ArayaGir;

    ormo::db::Query QK_Temp;
    ormo::db::Query QK_UrBasekle;
    ormo::db::Query QK_Urbasduzelt;
    ormo::db::Query QK_Ursatekle;
    ormo::db::Query QK_Ursatduz;

private:
    void adim(int n) const;

    ormo::db::Connection& baglanti_;
};

// Whether a work order names recipe Sirano.
bool ReceteUretimEmrindeVar(ormo::db::Connection& Baglanti, int Sirano);
// The picture paths of recipe Sirano in the order they were added.
QStringList ReceteResimleri(ormo::db::Connection& Baglanti, int Sirano);

// "Tanımlı Reçete Kodu !.." and "Bu reçete için üretim emri girilmiş !.."
QString ReceteKoduMevcutMesaji();
QString ReceteUretimEmriMesaji();
