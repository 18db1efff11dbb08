<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>MemoryCaptions</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Orvantis table of elements</source>
        <translation>Orvantis tableau des éléments</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Tableau périodique des éléments</translation>
    </message>
    <message>
        <source>Look up the properties and electron structure of the chemical elements</source>
        <translation>Consulter les propriétés et la structure électronique des éléments chimiques</translation>
    </message>
    <message>
        <source>chemistry;element;periodic;table;atom;electron;</source>
        <extracomment>Search words of the desktop entry: each ends in a semicolon, the last too.</extracomment>
        <translation>chimie;élément;périodique;tableau;atome;électron;</translation>
    </message>
    <message>
        <source>A reference program for the chemical elements. The main window shows the element chart with the 112 elements coloured as metals, non-metals and semi-metals; click a cell, or find an element by atomic number, name or symbol, to see its sixteen stored properties.</source>
        <translation>Un ouvrage de référence sur les éléments chimiques. La fenêtre principale présente le tableau des 112 éléments, colorés en métaux, non-métaux et métalloïdes&#xa0;; cliquez sur une case, ou recherchez un élément par numéro atomique, nom ou symbole, pour afficher ses seize propriétés enregistrées.</translation>
    </message>
    <message>
        <source>The normal dialog lists the properties in an order you choose and shows the element&apos;s electron configuration, its valence shell, an orbital box diagram and an electron dot diagram. A simplified dialog shows the properties in fixed fields. The chart can be used with the keyboard alone.</source>
        <translation>La boîte de dialogue normale énumère les propriétés dans l’ordre de votre choix et affiche la configuration électronique de l’élément, sa couche de valence, son diagramme de cases quantiques et sa représentation de Lewis. Une boîte de dialogue simplifiée présente les propriétés dans des champs fixes. Le tableau s’utilise aussi entièrement au clavier.</translation>
    </message>
    <message>
        <source>The element chart</source>
        <translation>Le tableau des éléments</translation>
    </message>
    <message>
        <source>The normal dialog with the electron structure of iron</source>
        <translation>La boîte de dialogue normale avec la structure électronique du fer</translation>
    </message>
    <message>
        <source>The simplified dialog</source>
        <translation>La boîte de dialogue simplifiée</translation>
    </message>
    <message>
        <source>periodic table</source>
        <translation>tableau périodique</translation>
    </message>
    <message>
        <source>chemistry</source>
        <translation>chimie</translation>
    </message>
    <message>
        <source>element</source>
        <translation>élément</translation>
    </message>
    <message>
        <source>electron configuration</source>
        <translation>configuration électronique</translation>
    </message>
</context>
<context>
    <name>PropertyCaptions</name>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Avg. atomic mass</source>
        <translation>Masse atomique moyenne</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Ionization energy</source>
        <translation>Énergie d’ionisation</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Mass of most stable isotope</source>
        <translation>Masse de l’isotope le plus stable</translation>
    </message>
    <message>
        <source>No. of stable isotopes</source>
        <translation>Nombre d’isotopes stables</translation>
    </message>
    <message>
        <source>No. of isotopes</source>
        <translation>Nombre d’isotopes</translation>
    </message>
    <message>
        <source>Discoverer</source>
        <translation>Découvreur</translation>
    </message>
    <message>
        <source>Half-life of most stable isotope</source>
        <translation>Demi-vie de l’isotope le plus stable</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Année de découverte</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Point d’ébullition</translation>
    </message>
    <message>
        <source>Earth crust content</source>
        <translation>Teneur dans la croûte terrestre</translation>
    </message>
</context>
<context>
    <name>RunHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Emblème</translation>
    </message>
    <message>
        <source>Orvantis table of elements</source>
        <translation>Orvantis tableau des éléments</translation>
    </message>
    <message>
        <source>A reference for the chemical elements</source>
        <translation>Un ouvrage de référence sur les éléments chimiques</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Mémoire physique pour Windows&#xa0;:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Mémoire utilisée&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to %1:</source>
        <translation>Mémoire physique pour %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TEInfo</name>
    <message>
        <source>Information about the element</source>
        <translation>Informations sur l’élément</translation>
    </message>
    <message>
        <source>General information:</source>
        <translation>Informations générales&#xa0;:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>N° atomique&#xa0;:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbole&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Av. atomic mass:</source>
        <translation>Masse at. moy.&#xa0;:</translation>
    </message>
    <message>
        <source>Physical properties:</source>
        <translation>Propriétés physiques&#xa0;:</translation>
    </message>
    <message>
        <source>Boiling point:</source>
        <translation>Point d’ébullition&#xa0;:</translation>
    </message>
    <message>
        <source>Melting point:</source>
        <translation>Point de fusion&#xa0;:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Masse volumique&#xa0;:</translation>
    </message>
    <message>
        <source>Electronegativity:</source>
        <translation>Electronégativité&#xa0;:</translation>
    </message>
    <message>
        <source>Ionization energy:</source>
        <translation>Energie d’ionis.&#xa0;:</translation>
    </message>
    <message>
        <source>Isotopes:</source>
        <translation>Isotopes&#xa0;:</translation>
    </message>
    <message>
        <source>No. of stable isotopes:</source>
        <translation>Nombre d’isotopes stables&#xa0;:</translation>
    </message>
    <message>
        <source>No. of isotopes:</source>
        <translation>Nombre d’isotopes&#xa0;:</translation>
    </message>
    <message>
        <source>Mass of most stable isotope:</source>
        <translation>Masse de l’isot. le plus stable&#xa0;:</translation>
    </message>
    <message>
        <source>Half-life of most stable iso.:</source>
        <translation>Demi-vie iso. le plus stable&#xa0;:</translation>
    </message>
    <message>
        <source>Discovery:</source>
        <translation>Découverte&#xa0;:</translation>
    </message>
    <message>
        <source>Year of discovery:</source>
        <translation>Année de découverte&#xa0;:</translation>
    </message>
    <message>
        <source>Earth crust content:</source>
        <translation>Teneur dans l’écorce&#xa0;:</translation>
    </message>
    <message>
        <source>Discoverer:</source>
        <translation>Découvreur&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Copy all properties</source>
        <translation>&amp;Copier toutes les propriétés</translation>
    </message>
</context>
<context>
    <name>TEInfo2</name>
    <message>
        <source>Information about the element</source>
        <translation>Informations sur l’élément</translation>
    </message>
    <message>
        <source>List of properties:</source>
        <translation>Liste des propriétés&#xa0;:</translation>
    </message>
    <message>
        <source>Electron configuration:</source>
        <translation>Configuration électronique&#xa0;:</translation>
    </message>
    <message>
        <source>Valence electrons:</source>
        <translation>Électrons de valence&#xa0;:</translation>
    </message>
    <message>
        <source>Valence energy level:</source>
        <translation>Couche de valence&#xa0;:</translation>
    </message>
    <message>
        <source>Valence orbital:</source>
        <translation>Orbitale de valence&#xa0;:</translation>
    </message>
    <message>
        <source>No. of valence electrons:</source>
        <translation>Electrons de valence&#xa0;:</translation>
    </message>
    <message>
        <source>Orbital box diagram:</source>
        <translation>Cases quantiques&#xa0;:</translation>
    </message>
    <message>
        <source>Electron dot diagram:</source>
        <translation>Représentation de Lewis&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>%1 box %2</source>
        <translation>Case %1 n°&#xa0;%2</translation>
    </message>
    <message>
        <source>Electron dot diagram</source>
        <translation>Représentation de Lewis</translation>
    </message>
    <message>
        <source>%1 with %2 dot</source>
        <translation>%1 avec %2 point</translation>
    </message>
    <message>
        <source>%1 with %2 dots</source>
        <translation>%1 avec %2 points</translation>
    </message>
    <message>
        <source>List of properties</source>
        <translation>Liste des propriétés</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuration électronique</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Copy con&amp;figuration</source>
        <translation>Copier la con&amp;figuration</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Orvantis Table of elements</source>
        <translation>Orvantis Tableau des éléments</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Search by &amp;Atomic Number</source>
        <translation>Rechercher par numéro &amp;atomique</translation>
    </message>
    <message>
        <source>Search by &amp;Name</source>
        <translation>Rechercher par &amp;nom</translation>
    </message>
    <message>
        <source>Search by &amp;Symbol</source>
        <translation>Rechercher par &amp;symbole</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the program?</source>
        <translation>Voulez-vous vraiment quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>Such an element does not exist!</source>
        <translation>Cet élément n’existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>The element could not be found!</source>
        <translation>L’élément est introuvable&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Dialog kind</source>
        <translation>Type de boîte de dialogue</translation>
    </message>
    <message>
        <source>Simplified dialog</source>
        <translation>Boîte de dialogue simplifiée</translation>
    </message>
    <message>
        <source>Normal dialog</source>
        <translation>Boîte de dialogue normale</translation>
    </message>
    <message>
        <source>Order of properties</source>
        <translation>Ordre des propriétés</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nothing has been selected to move!</source>
        <translation>Aucune propriété à déplacer n’est sélectionnée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TPictureControl</name>
    <message>
        <source>Element chart</source>
        <translation>Tableau des éléments</translation>
    </message>
    <message>
        <source>Arrow keys, or typing a number or symbol, move between the elements; Enter shows one.</source>
        <translation>Les touches fléchées, ou la saisie d’un numéro atomique ou d’un symbole, passent d’un élément à l’autre&#xa0;; Entrée en affiche un.</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d’enregistrer les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TSrchName</name>
    <message>
        <source>Search by name</source>
        <translation>Recherche par nom</translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation>Saisissez le nom&#xa0;:</translation>
    </message>
    <message>
        <source>Name of the element:</source>
        <translation>Nom de l’élément&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TSrchNumber</name>
    <message>
        <source>Search by atomic number</source>
        <translation>Recherche par numéro atomique</translation>
    </message>
    <message>
        <source>Enter atomic number:</source>
        <translation>Saisissez le numéro atomique&#xa0;:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>N° atomique&#xa0;:</translation>
    </message>
    <message>
        <source>Element&apos;s name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Element&apos;s symbol:</source>
        <translation>Symbole&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TSrchSymbol</name>
    <message>
        <source>Search by symbol</source>
        <translation>Recherche par symbole</translation>
    </message>
    <message>
        <source>Enter symbol:</source>
        <translation>Saisissez le symbole&#xa0;:</translation>
    </message>
    <message>
        <source>Symbol of the element:</source>
        <translation>Symbole de l’élément&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
