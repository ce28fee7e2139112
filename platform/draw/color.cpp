#include "platform/draw/color.h"

namespace draw {

uint32_t ResolveColor(int32_t color) {
    if (!IsSystemColor(color)) return static_cast<uint32_t>(color) & 0xFFFFFFu;
    switch (static_cast<uint32_t>(color) & 0xFFu) {
        case 0: return 0xC8C8C8;   // scroll bars
        case 1: return 0x000000;   // desktop
        case 2: return 0xD1B499;   // active title
        case 3: return 0xDBCDBF;   // inactive title
        case 4: return 0xF0F0F0;   // menu bar
        case 5: return 0xFFFFFF;   // window background
        case 6: return 0x646464;   // window frame
        case 7: return 0x000000;   // menu text
        case 8: return 0x000000;   // window text
        case 9: return 0x000000;   // title text
        case 10: return 0xB4B4B4;  // active border
        case 11: return 0xFCF7F4;  // inactive border
        case 12: return 0xABABAB;  // application workspace
        case 13: return 0xD77800;  // highlight
        case 14: return 0xFFFFFF;  // highlight text
        case 15: return 0xF0F0F0;  // button face
        case 16: return 0xA0A0A0;  // button shadow
        case 17: return 0x6D6D6D;  // grey text
        case 18: return 0x000000;  // button text
        case 19: return 0x544E43;  // inactive title text
        case 20: return 0xFFFFFF;  // 3D highlight
        case 21: return 0x696969;  // 3D dark shadow
        case 22: return 0xE3E3E3;  // 3D light
        case 23: return 0x000000;  // tooltip text
        case 24: return 0xE1FFFF;  // tooltip background
        default: return 0x000000;
    }
}

}  // namespace draw
