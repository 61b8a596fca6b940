#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A window of the set that is built the first time it is needed, not at start-up.
//
// `construire` is run once, on the first access (get, *, ->): it must make the window and hand it
// over with Installer, then wire it. A group of windows that are wired to one another (picture
// making) shares one such function, which installs each of them before wiring any: an access to
// one of them, during the wiring or after, finds it built. The window lives until the holder is
// destroyed, as the unique_ptr it replaces did.
//
// get keeps the name of the unique_ptr it replaces; it builds the window when needed, so it
// never returns null. SiConstruite looks without building.
template <class T> class FenetrePlusTard {
public:
    explicit FenetrePlusTard(std::function<void()> construire)
        : construire_(std::move(construire)) {}
    FenetrePlusTard(const FenetrePlusTard&) = delete;
    FenetrePlusTard& operator=(const FenetrePlusTard&) = delete;

    // The window, built and wired first if it is not yet.
    T* get() {
        if (fenetre_ == nullptr && construire_)
            std::exchange(construire_, nullptr)();
        return fenetre_.get();
    }
    T& operator*() { return *get(); }
    T* operator->() { return get(); }

    // The window if it is built, else null; builds nothing.
    [[nodiscard]] T* SiConstruite() const { return fenetre_.get(); }

    // Takes the window made by the building function, then runs the wiring asked through Relier
    // before it was built, in the order asked.
    void Installer(std::unique_ptr<T> fenetre) {
        fenetre_ = std::move(fenetre);
        for (auto& liaison : std::exchange(liaisons_, {}))
            liaison(*fenetre_);
    }

    // Wiring asked from outside the set: run at once on a built window, else when it is built.
    // It does not build the window.
    void Relier(std::function<void(T&)> liaison) {
        if (fenetre_ != nullptr)
            liaison(*fenetre_);
        else
            liaisons_.push_back(std::move(liaison));
    }

private:
    std::function<void()> construire_;
    std::vector<std::function<void(T&)>> liaisons_;
    std::unique_ptr<T> fenetre_;
};
