<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <!-- Page size and page split dialogs. -->
    <message>
        <source>All Pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Pages impaires</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Pages paires</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>Saisissez un numéro ou une plage de pages, par exemple 1,3,5,7-10</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>Veuillez saisir un numéro ou une plage de pages valide.</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Taille de page</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>Taille de page d'origine</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>Ajuster la page</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Taille fixe</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Plage de pages</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Verrouiller les proportions</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>Déverrouiller les proportions</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>Veuillez saisir une largeur et une hauteur de 1 à %1 mm.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Split Page</source>
        <translation>Diviser la page</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly horizontally</source>
        <translation>Répartir uniformément les lignes de division horizontales</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>Répartir uniformément les lignes de division verticales</translation>
    </message>
    <message>
        <source>Delete the spliting line</source>
        <translation>Supprimer la ligne de division</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>Ligne de division</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Ajouter une ligne horizontale</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Ajouter une ligne verticale</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>Conserver la page d'origine après la division</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>Vous pouvez ajouter au maximum 10 lignes horizontales ou verticales</translation>
    </message>
</context>
</TS>
