#pragma once

#include <QStringList>
#include <functional>

// The printers installed on this machine, for the printer pickers of the definition windows,
// and the index of the default one (0 when none is marked). The list comes from the system's
// print service; a test or a packaged installation may put another source in its place.
QStringList SistemYazicilari(int& Varsayilan);

using YaziciKaynagi = std::function<QStringList(int& Varsayilan)>;
// An empty source puts the system's print service back.
void SistemYazicilariKaynagiAta(YaziciKaynagi Kaynak);
