<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to open the folder</source>
        <translation>Impossible d’ouvrir le dossier</translation>
    </message>
    <message>
        <source>The file is in %1</source>
        <translation>Le fichier se trouve dans %1</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Centre de messages</translation>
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
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>Options de langue</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Not Interested</source>
        <translation>Pas intéressé</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>* Enter your email address</source>
        <translation>* Saisissez votre adresse e-mail</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Write down your comments, suggestions, and questions here...</source>
        <translation>Écrivez ici vos commentaires, suggestions et questions...</translation>
    </message>
    <message>
        <source>Attach Log Files</source>
        <translation>Joindre les fichiers journaux</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>Submission successful!</source>
        <translation>Envoi réussi !</translation>
    </message>
    <message>
        <source>We'll be in touch soon. %1</source>
        <translation>Nous vous répondrons bientôt. %1</translation>
    </message>
    <message>
        <source>Submit another?</source>
        <translation>En envoyer un autre ?</translation>
    </message>
    <message>
        <source>Submission failed!</source>
        <translation>Échec de l'envoi !</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>réessayez</translation>
    </message>
    <message>
        <source>Network error, %1 later</source>
        <translation>Erreur réseau, %1 plus tard</translation>
    </message>
    <message>
        <source>Something went wrong, please %1</source>
        <translation>Une erreur s'est produite, %1</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build: it has no mail account configured.</source>
        <translation>Cette version ne peut pas envoyer de commentaires : aucun compte de messagerie n'est configuré.</translation>
    </message>
    <message>
        <source>Please detail any issues you may have encountered. This will assist in accelerating the problem-solving process.</source>
        <translation>Veuillez décrire en détail les problèmes rencontrés. Cela nous aidera à les résoudre plus rapidement.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>Cette version ne peut pas envoyer de commentaires.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>Merci d'utiliser %1.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>Recherche de mises à jour, veuillez patienter...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>Vous utilisez déjà la dernière version</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>Échec de la vérification, veuillez vérifier votre connexion réseau</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>Remarque : vous pouvez aussi vous rendre %1 pour télécharger la dernière version</translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>Échec de la mise à jour, veuillez réessayer</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>Aucun service de mise à jour n&apos;est configuré dans cette version : les mises à jour ne peuvent pas être recherchées ici.</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>La mise à jour a été téléchargée et vérifiée. Son dossier est maintenant ouvert : installez le paquet, puis redémarrez %1.</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>Cette mise à jour ne peut pas être vérifiée, elle n&apos;a donc pas été téléchargée. Veuillez la télécharger depuis le site web.</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>La mise à jour téléchargée ne correspond pas au paquet publié et a été supprimée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <source>The update was downloaded and verified, but its folder could not be opened. The package is in %1: install it, then start %2 again.</source>
        <translation>La mise à jour a été téléchargée et vérifiée, mais son dossier n’a pas pu être ouvert. Le paquet se trouve dans %1 : installez-le, puis redémarrez %2.</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch soon, but the log files could not be attached. %1</source>
        <translation>Nous vous répondrons bientôt, mais les fichiers journaux n’ont pas pu être joints. %1</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>La page de téléchargement n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Le lien n’a pas pu être ouvert</translation>
    </message>
</context>
</TS>
