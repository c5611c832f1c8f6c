#pragma once

// Lucky-spin slice amounts for one player level.
struct SpinDetail {
    int Level = 0;
    int Value1_Gold = 0;
    int Value2_Ticket = 0;
    int Value3_Booster = 0;
    int Value4_Free = 0;
    int Value5_Gold = 0;
    int Value6_Metarial_Hero = 0;
    int Value7_Booster = 0;
    int Value8_Booster = 0;
    int Value9_Gold = 0;
    int Value10_Ticket = 0;
};
