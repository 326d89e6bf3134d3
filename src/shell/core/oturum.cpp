/*
 * Finds the session on a connection; a missing one and one of another type both throw.
 */
#include "shell/core/oturum.h"

#include <stdexcept>

const Oturum& BaglantiOturumu(const ormo::db::Connection& Baglanti) {
    const auto* o = dynamic_cast<const Oturum*>(Baglanti.session());
    if (o == nullptr)
        throw std::logic_error("no session is set on connection " + Baglanti.role().toStdString());
    return *o;
}
