#pragma once

#include <vector>

// The report kinds (Rapors.Raportip): which window, or which report type inside a window, a
// kind stands for. Print: the window picks its layout through the catalogue dialog instead of
// a " Rapor Şablonu " combo.
struct RaporTipi {
    int Raportip;
    const char* Pencere;   // window class
    const char* Baslik;    // its caption
    const char* RaporTuru; // the report type inside the window, "" when the window has one
    bool Basim;
};

const std::vector<RaporTipi>& RaporTipleri();
const RaporTipi* RaporTipiBul(int Raportip); // null for an unknown kind
