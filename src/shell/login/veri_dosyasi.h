#pragma once

#include <QString>
#include <functional>

// How long the login waits for a database file another program holds locked before it says
// so; a statement later waits as long as the installation settings say.
constexpr int kGirisKilitBeklemesiMs = 2000;

// The warning for a database file (company or general) that cannot be used as it is, or empty
// when it can: missing, unreadable, empty, damaged, locked by another program (waited for
// briefly first; `Bekleniyor` runs with true as the wait begins, false as it ends) or read-only.
// The engine's text follows a damaged or unreadable file's message as detail.
QString VeriDosyasiUyarisi(const QString& Dosya, const std::function<void(bool)>& Bekleniyor = {});

// The text of the wait window while the login waits for a locked file.
QString KilitBeklemeMetni();
