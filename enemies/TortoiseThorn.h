#pragma once
#include "enemies/EnemyBase.h"

// A tortoise that pushes thorns out of its shell in a steady rhythm; the thorns hurt, and while they are
// out its shell cannot be struck.
class TortoiseThorn final : public EnemyBase {
public:
    qe::Ref<qe::SceneObject> thorns;  // the thorn collider with its touch damage

    bool ThornsOut() const { return _out; }

protected:
    void Begin() override;

private:
    qe::Routine Cycle();
    void SetThorns(bool out);
    bool _out = false;
};
