# What the installed desktop integration says that no other file states, written out by hand
# for the install and package checks (packaging/check-installed.sh reads this file): the desktop
# entry, the AppStream metainfo and the Debian copyright. Shell assignments, one a line. The
# version is the project's, which CMake gives each check; the program's name is the installed
# program's.

# The day of the release.
release_date=2026-12-20

# The desktop entry.
entry_Terminal=false
entry_Categories='Game;Amusement;'
entry_Name="L'agence tendrelia"
entry_Name_en='The tendrelia agency'
entry_GenericName='Fausse agence matrimoniale'
entry_GenericName_en='Mock matchmaking agency'
entry_StartupWMClass=tendrelia
entry_StartupNotify=true

# The metainfo: its id, its licences, its content rating (OARS 1.1: every attribute that it
# rates, the others being none) and the release.
metainfo_id=org.example.tendrelia
metainfo_metadata_license=CC0-1.0
metainfo_project_license=MIT
metainfo_rating_type=oars-1.1
metainfo_rating='language-humor=intense language-profanity=moderate sex-themes=moderate'

# The Debian copyright: the one licence, under its Debian name for the MIT text of LICENSE.
copyright_license=Expat

# The web page's folder as `cmake --install` lays it out for a static server: every file, sorted,
# each with its gzip and brotli copies.
web_files='TendreliaSans-LICENSE.txt TendreliaSans-LICENSE.txt.br TendreliaSans-LICENSE.txt.gz index.html index.html.br index.html.gz loader.js loader.js.br loader.js.gz page.css page.css.br page.css.gz page.js page.js.br page.js.gz tendrelia.js tendrelia.js.br tendrelia.js.gz tendrelia.svg tendrelia.svg.br tendrelia.svg.gz tendrelia.wasm tendrelia.wasm.br tendrelia.wasm.gz'
