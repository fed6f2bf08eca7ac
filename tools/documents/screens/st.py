"""The settings dialog: two volume bars, the power-saving, hint-arrow and lesson switches, and the
exits.
Each switch is a picture for on and one for off in the same place (the code shows one), with a
button over each half: the left half turns it off, the right half on."""
from doclib import button, document, sprite, widget

DL = dict(sheet='dl', document='dl.pshs')
INVISIBLE = dict(opacity=0, properties={'DownEffect': 0, 'ClickedEffect': 0})


def label(name, at, text, z=12, **extra):
    return widget('LHLabelBMFont', name, 'fixPt', at, z=z, properties={'FntFile': 'glass.fnt', 'DefaultText': text,
                                                                        'Alignment': 0}, **DL, **extra)


def volume(name, icon, y):
    return [
        sprite(f'{name}Icon', icon, (48, y), z=5, **DL),
        sprite(f'{name}Track', 'dl_sliderTrack', (182, y), z=4, **DL),
        # The knob stops short of the icon and of the panel's edge.
        widget('LHSlideBar', name, 'dl_sliderFill', (182, y), z=5,
               properties={'BtnUniqueName': f'{name}Knob', 'DefaultValue': 0.5, 'BtnOffsetLeft': 6,
                           'BtnOffsetRight': -12}, **DL),
        sprite(f'{name}Knob', 'dl_sliderThumb', (182, y), z=6, **DL),
    ]


def switch(on, off, button_on, button_off, y, text):
    return [
        label(f'{on}Label', (40, y), text, scale=0.45),
        sprite(on, 'dl_btnOn', (238, y), z=5, **DL),
        sprite(off, 'dl_btnOff', (238, y), z=5, **DL),
        button(button_off, 'fixPt', (218, y), z=8, scale=[2, 2], **DL, **INVISIBLE),
        button(button_on, 'fixPt', (258, y), z=8, scale=[2, 2], **DL, **INVISIBLE),
    ]


DOCUMENT = document([
    sprite('bg', 'fixPt', (160, 284), z=-10, scale=[17, 34], color={'r': 0, 'g': 0, 'b': 0}, opacity=150, **DL),
    sprite('st_panel', 'dl_panel', (160, 250), z=0, **DL),
    sprite('st_ribbon', 'dl_ribbon', (160, 412), z=5, **DL),
    widget('LHLabelBMFont', 'st_title', 'fixPt', (160, 415), z=12,
           properties={'FntFile': 'white.fnt', 'DefaultText': 'Settings'}, scale=0.8, **DL),
    *volume('st_sfxBar', 'dl_iconSfx', 366),
    *volume('st_musicBar', 'dl_iconMusic', 328),
    *switch('st_btnOn', 'st_btnOff', 'btnOn', 'btnOff', 288, 'Power saving'),
    *switch('st_hintArrowOn', 'st_hintArrowOff', 'btnHintArrowOn', 'btnHintArrowOff', 252, 'Hint arrow'),
    *switch('st_lessonsOn', 'st_lessonsOff', 'btnLessonsOn', 'btnLessonsOff', 216, 'Show tips again'),
    button('st_loginFb', 'dl_btnLogin', (160, 174), z=15, scale=0.85, **DL),
    # The exits stand inside the panel's inner edge.
    button('st_btnBack', 'dl_btnBack', (94, 124), z=15, scale=0.85, **DL),
    button('st_btnExit', 'dl_btnExit', (226, 124), z=15, scale=0.85, **DL),
    button('st_btnSaveAndExit', 'dl_btnSaveExit', (226, 124), z=15, visible=False, scale=0.78, **DL),
])
