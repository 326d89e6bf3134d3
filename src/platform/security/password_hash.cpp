/*
 * Makes and checks password hashes through libsodium. Each function first calls ensureSodium, then
 * works on bytes: the typed password as UTF-8 in a WipedBytes, the stored hash as Latin-1. The
 * same two limits make new hashes and judge old ones, so changing them marks existing hashes for
 * renewal.
 */
#include "platform/security/password_hash.h"

#include <QByteArray>
#include <sodium.h>
#include <stdexcept>

namespace ormo::security {

namespace {
void ensureSodium() {
    // sodium_init gives 1 when the library is already set up, so only a negative result is a
    // failure.
    static const int ready = sodium_init();
    if (ready < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

// The typed password is wiped from memory as soon as it has been used.
class WipedBytes {
public:
    explicit WipedBytes(const QString& text) : bytes_(text.toUtf8()) {}
    ~WipedBytes() { sodium_memzero(bytes_.data(), static_cast<size_t>(bytes_.size())); }
    // With a shared copy, data() in the destructor would detach and wipe the duplicate, leaving
    // the original bytes.
    WipedBytes(const WipedBytes&) = delete;
    WipedBytes& operator=(const WipedBytes&) = delete;

    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    QByteArray bytes_;
};

// Interactive limits: a login waits a fraction of a second, still costly to guess offline.
const unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
const size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
} // namespace

QString hashPassword(const QString& password) {
    ensureSodium();
    const WipedBytes secret(password);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, secret.data(), secret.size(), kOpsLimit, kMemLimit) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& hash, const QString& password) {
    ensureSodium();
    const QByteArray stored = hash.toLatin1();
    // crypto_pwhash_STRBYTES counts the terminating zero, so a text of that length cannot be a
    // hash.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    const WipedBytes secret(password);
    return crypto_pwhash_str_verify(stored.constData(), secret.data(), secret.size()) == 0;
}

bool passwordNeedsRehash(const QString& hash) {
    ensureSodium();
    const QByteArray stored = hash.toLatin1();
    // Nonzero also covers -1, a text libsodium cannot read as a hash.
    return crypto_pwhash_str_needs_rehash(stored.constData(), kOpsLimit, kMemLimit) != 0;
}

} // namespace ormo::security
