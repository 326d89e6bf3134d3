/*
 * Keeps one process-wide list of named create and delete functions, run front to back at start-up
 * and back to front at shutdown.
 */
#include "shell/startup/ortak_pencereler.h"

#include <vector>

namespace {

struct OrtakPencere {
    QString Ad;
    std::function<void()> Olustur;
    std::function<void()> Sil;
};

std::vector<OrtakPencere>& kayitlar() {
    // Built on the first call, so a registration may come however early it likes.
    static std::vector<OrtakPencere> k;
    return k;
}

} // namespace

void OrtakPencereKaydet(const QString& Ad, std::function<void()> Olustur,
                        std::function<void()> Sil) {
    // A name registered again keeps its first place in the order; only its two functions change.
    for (OrtakPencere& p : kayitlar()) {
        if (p.Ad == Ad) {
            p.Olustur = std::move(Olustur);
            p.Sil = std::move(Sil);
            return;
        }
    }
    kayitlar().push_back({Ad, std::move(Olustur), std::move(Sil)});
}

void KayitliOrtakPencereleriOlustur() {
    for (const OrtakPencere& p : kayitlar())
        p.Olustur();
}

void KayitliOrtakPencereleriSil() {
    for (auto it = kayitlar().rbegin(); it != kayitlar().rend(); ++it)
        it->Sil();
}
