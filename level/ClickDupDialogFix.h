#pragma once

// Keeps a second press away while the first one is being handled: a button takes the guard for one
// second of real time (or until a scene dialog closes), and guarded buttons ignore presses meanwhile.
class ClickDupDialogFix final {
public:
    static inline bool isClick = false;

    // Takes the guard; it lets go by itself one real second later.
    static void ClickButton();
    // Whether a press made now must be ignored.
    static bool IsBlocked();
    // Takes the guard when it is free: true means this press goes ahead.
    static bool TryClick();
    static void Release();

private:
    static inline double _releaseAt = 0;
};
