#include "ui/panels/BuiltInSound.h"

#include "editor/ContentView.h"
#include "sound/SoundKeys.h"
#include "sound/SoundService.h"

namespace velqora {

namespace {

// Owns the two with the editor, so that the sound lives exactly as long as the window's state.
class SoundHolder : public QObject {
  public:
    explicit SoundHolder(ContentView& editor) : QObject(&editor), service_(this), keys_(service_, this) {
        setObjectName(QStringLiteral("builtInSound"));
        service_.setTuning(editor.values());
        connect(&editor, &ContentView::changed, this, [this, &editor](ContentView::Field field) {
            if (field == ContentView::Field::Values) {
                service_.setTuning(editor.values());
            }
        });
    }
    SoundService service_;
    SoundKeys keys_;
};

}  // namespace

BuiltInSound builtInSound(ContentView& editor) {
    auto* holder = dynamic_cast<SoundHolder*>(
        editor.findChild<QObject*>(QStringLiteral("builtInSound"), Qt::FindDirectChildrenOnly));
    if (holder == nullptr) {
        holder = new SoundHolder(editor);
    }
    return {holder->service_, holder->keys_};
}

}  // namespace velqora
