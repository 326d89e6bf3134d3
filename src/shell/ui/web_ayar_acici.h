#pragma once

#include <functional>

class QWidget;

// The web shop's settings dialog on one of its pages (1 the top menu, 2 the left menu), as the
// stock windows open it to define menus. The data exchange installs it; until then the user is
// told that this part is not available yet.
using WebAyarAcici = std::function<void(QWidget* parent, int Sayfa)>;
void WebAyarAciciKur(WebAyarAcici Acici);
void WebAyarlariniAc(QWidget* parent, int Sayfa);
