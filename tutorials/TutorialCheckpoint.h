#pragma once
#include <functional>

// The checkpoint tutorial's switch, read by the flag button: while it is on, the first placed checkpoint
// costs nothing and finishing the hold shows the tutorial's last panel.
class TutorialCheckpoint final {
public:
    static inline bool isLevelTuts = false;
    // Shows the tutorial's last panel; set by the tutorial when it runs.
    static inline std::function<void()> showLastPanel;
};
