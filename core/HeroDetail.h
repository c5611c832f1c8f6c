#pragma once

// Base values and per-level steps of the map hero; only the first row of its table is used.
struct HeroDetail {
    int Attack = 0;
    int Health = 0;
    int Defense = 0;
    int Critical = 0;
    int Gold = 0;
    int Attack_Up = 0;
    int Health_Up = 0;
    int Defense_Up = 0;
    int Gold_Up = 0;
};
