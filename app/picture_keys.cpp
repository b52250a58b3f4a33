/*
 * Maps a picture key and Shift to the action a front end carries out; only the arrow keys use
 * Shift.
 */
#include "app/picture_keys.h"

PictureKeyAction pictureKeyAction(PictureKey key, bool shift) {
    // Shift for the long way, as a text cursor's keys go by words.
    const int step = shift ? 10 : 1;
    switch (key) {
        case PictureKey::Space: return {PictureKeyAction::ToggleAnimation};
        case PictureKey::Plus: return {PictureKeyAction::ZoomIn};
        case PictureKey::Minus: return {PictureKeyAction::ZoomOut};
        case PictureKey::Zero: return {PictureKeyAction::ResetView};
        case PictureKey::Left: return {PictureKeyAction::MoveCentre, -step, 0};
        case PictureKey::Right: return {PictureKeyAction::MoveCentre, step, 0};
        // Up gives a negative dy because picture rows count downwards.
        case PictureKey::Up: return {PictureKeyAction::MoveCentre, 0, -step};
        case PictureKey::Down: return {PictureKeyAction::MoveCentre, 0, step};
        case PictureKey::Other: break;
    }
    // Other yields the default action: None, with no offset.
    return {};
}
