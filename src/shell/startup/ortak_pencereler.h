#pragma once

#include <QString>
#include <functional>

// Windows of the areas that every other area borrows (the pickers): created once with the
// message windows at start-up and freed at shutdown. An area registers its pair from
// TumPencereleriKaydet; registering a name again replaces the pair.
void OrtakPencereKaydet(const QString& Ad, std::function<void()> Olustur,
                        std::function<void()> Sil);
void KayitliOrtakPencereleriOlustur();
void KayitliOrtakPencereleriSil(); // in the reverse order of their creation
