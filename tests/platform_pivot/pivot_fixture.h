#pragma once

namespace ormo::ui {
class PivotModel;
}

// A cube of five rows, active: experts "Şule" (Açık 10, Kapalı 1234.5, customer M1), "Ali"
// (twice Açık 0, customer empty and missing) and "İlker" (Kapalı 7, a customer without text);
// dimensions Eksper, Durum, Musteri; measures Sayi (count, "Sayı") and Tutar (sum).
void fillCube(ormo::ui::PivotModel& m);
