#pragma once

#include <QString>
#include <array>
#include <functional>

// The texts of the main window's four status-bar panels; the fourth never changes.
struct TDurumCubugu {
    std::array<QString, 4> Paneller{{{}, {}, {}, QStringLiteral("Sağ Buton,F5:Hızlı Menü")}};
};
inline TDurumCubugu DurumCubugu;

// Installed by the main window while it exists (and removed by it before it goes): shows the
// panels after every update.
inline std::function<void(const TDurumCubugu&)> DurumCubuguYazici;

// Company code, company title and user of the open session into the panels.
void DurumCubuguGuncelle();
