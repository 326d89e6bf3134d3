#pragma once

#include <QString>

namespace ormo::security {

// Salted, deliberately slow password hashes (Argon2id through libsodium). The result is a
// self-describing text that carries its own salt and cost, stored as it is.
QString hashPassword(const QString& password);

// Constant-time check of a typed password against a stored hash. An empty or malformed hash
// never matches, so a row without a hash cannot be entered with any password.
bool verifyPassword(const QString& hash, const QString& password);

// Whether a stored hash was made otherwise than hashPassword makes one now (older limits, another
// method): such a hash is made anew from the password the next time it is proved.
bool passwordNeedsRehash(const QString& hash);

} // namespace ormo::security
