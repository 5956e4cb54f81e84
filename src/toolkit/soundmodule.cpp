// The sound module: sound effects over Qt Multimedia's QSoundEffect.
#include "toolkit/soundeffect.h"

#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace {

class QtSoundEffect final : public tk::TSoundEffect {
public:
    explicit QtSoundEffect(const QString &path) { effect_.setSource(QUrl::fromLocalFile(path)); }

    void play() override { effect_.play(); }
    void stop() override { effect_.stop(); }
    // False while the sound loads and also after a failed load, so a wait for true may never end.
    bool isReady() const override { return effect_.status() == QSoundEffect::Ready; }

private:
    QSoundEffect effect_;
};

} // namespace

// C linkage keeps the exported name unmangled: it must equal CreateSoundEffectFunction, by which
// the player resolves it.
extern "C" Q_DECL_EXPORT tk::TSoundEffect *CorvaneCreateSoundEffect(const QString &path)
{
    return new QtSoundEffect(path);
}
