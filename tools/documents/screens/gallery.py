"""The widget gallery: every widget of the kit, a few states side by side (--scene gallery)."""
from doclib import button, document, sprite, widget


def label_ttf(name, text, at, size=14, shadow=False, z=3):
    return widget('LHLabelTTF', name, 'fixPt', at, sheet='dl', z=z,
                  properties={'DefaultText': text, 'FntSize': size, 'DropShadow': shadow})


def label_bm(name, text, at, font='white.fnt', z=3):
    return widget('LHLabelBMFont', name, 'fixPt', at, sheet='dl', z=z,
                  properties={'DefaultText': text, 'FntFile': font})


def bar(name, at, value):
    """A progress bar on its track, under its frame."""
    return [
        sprite(name + 'Below', 'gp_barBelow2', at, sheet='gp', z=1),
        widget('LHProgressBar', name, 'gp_barAbove2', at, sheet='gp', z=2,
               properties={'DefaultValue': value}),
        sprite(name + 'Frame', 'gp_barFrame2', at, sheet='gp', z=3),
    ]


def switch(name, at, on):
    return [
        widget('LHSwitchButton', name, 'dl_btnOn', at, sheet='dl', z=2,
               properties={'DefaultStatus': on, 'OffUniqueName': name + 'Off'}),
        sprite(name + 'Off', 'dl_btnOff', at, sheet='dl', z=2),
    ]


def slide_bar(name, y, value, icon):
    return [
        sprite(name + 'Icon', icon, (32, y), sheet='dl', z=1, scale=0.6),
        sprite(name + 'Track', 'dl_sliderTrack', (175, y), sheet='dl', z=1),
        widget('LHSlideBar', name, 'dl_sliderFill', (175, y), sheet='dl', z=2,
               properties={'BtnUniqueName': name + 'Knob', 'DefaultValue': value}),
        sprite(name + 'Knob', 'dl_sliderThumb', (175, y), sheet='dl', z=4),
    ]


def radial(name, at, value):
    return [
        sprite(name + 'Below', 'gp_clockBelow', at, sheet='gp', z=1),
        widget('LHProgressRadial', name, 'gp_timer', at, sheet='gp', z=2,
               properties={'DefaultValue': value}),
    ]


DOCUMENT = document([
    sprite('gal_bg', 'lb_bg1', (160, 240), sheet='lb', z=-1),
    sprite('gal_ribbon', 'dl_ribbon', (160, 452), sheet='dl', scale=0.8),
    label_ttf('gal_title', 'UI kit', (160, 456), size=18),
    # Buttons: one that opens the dialog, one disabled (greyed).
    button('gal_btnDialog', 'dl_btnOk', (85, 400), sheet='dl', scale=0.8, z=2,
           properties={'DownEffect': 4, 'ClickedEffect': 3}),
    button('gal_btnDisabled', 'dl_btnPlay', (235, 400), sheet='dl', scale=0.8, z=2,
           properties={'DisableEffect': 2}),
    # Switches on and off, and an item counter holding three of four.
    *switch('gal_switchOn', (50, 350), True),
    *switch('gal_switchOff', (135, 350), False),
    widget('LHItemCounter', 'gal_items', 'sa_heart', (200, 350), sheet='sa', z=2,
           properties={'MaxValue': 4, 'DefaultValue': 3, 'Offset': -2, 'Alignment': 0}),
    # Labels and a score counter that counts up.
    label_bm('gal_labelBM', 'Bitmap 42', (70, 300)),
    label_ttf('gal_labelTTF', 'TrueType', (170, 300), shadow=True),
    widget('LHScoreCounter', 'gal_score', 'fixPt', (265, 300), sheet='dl', z=3,
           properties={'FntName': 'orange.fnt'}),
    # Progress bars at a third and most of the way, and a timer counting down.
    *bar('gal_bar30', (60, 250), 0.3),
    *bar('gal_bar80', (160, 250), 0.8),
    sprite('gal_timerBelow', 'gp_barBelow2', (260, 250), sheet='gp', z=1),
    widget('LHProgressTimer', 'gal_timer', 'gp_barAbove2', (260, 250), sheet='gp', z=2,
           properties={'MaxSeconds': 60, 'DefaultValue': 60}),
    sprite('gal_timerFrame', 'gp_barFrame2', (260, 250), sheet='gp', z=3),
    # A meter needle on its dial, and two pies.
    sprite('gal_meterDial', 'gp_libraMeasure', (75, 185), sheet='gp', z=1),
    widget('LHProgressMeter', 'gal_meter', 'gp_greenLine', (75, 170), sheet='dl', z=2, scale=[2, 0.15],
           properties={'DefaultValue': 0.25}),
    *radial('gal_radial25', (195, 185), 0.25),
    *radial('gal_radial75', (260, 185), 0.75),
    # Slide bars, as the settings dialog uses them.
    *slide_bar('gal_music', 135, 0.3, 'dl_iconMusic'),
    *slide_bar('gal_sound', 100, 0.75, 'dl_iconSfx'),
    # A horizontal table view of candies, cut off at its window.
    sprite('gal_tableBg', 'lb_item', (160, 45), sheet='lb', z=1),
    widget('LHTableView', 'gal_table', 'lb_item', (160, 45), sheet='lb', z=2, properties={'Direction': 1}),
])
